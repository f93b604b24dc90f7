#include "platform/present/FrameTarget.h"
#include "platform/present/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <optional>

namespace present {
namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
};

// An image of two halves: blue on the left, green on the right.
void writeHalves(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tt-present-" + std::to_string(::getpid()));
        fs::create_directories(dir / "art");
        writeHalves(dir / "art" / "halves.png");
        std::string error;
        target = openHeadless({100, 100, (dir / "art").string(), {}}, error);
        ASSERT_TRUE(target) << error;
    }
    void TearDown() override {
        target.reset();
        fs::remove_all(dir);
    }

    // Draws the list and reads the frame back through a screenshot file.
    void shoot(const DrawList& list) {
        target->draw(list);
        std::string error;
        std::string file = (dir / "shot.png").string();
        ASSERT_TRUE(target->screenshot(file, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_TRUE(loaded) << IMG_GetError();
        picture.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }

    Pixel at(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    static DrawList list(std::vector<DrawItem> items) {
        DrawList l;
        l.width = l.height = 100;
        l.items = std::move(items);
        return l;
    }

    static DrawItem rect(float x, float y, float w, float h, Color c) {
        DrawItem item;
        item.kind = DrawItem::Kind::Rect;
        item.x = x, item.y = y, item.w = w, item.h = h;
        item.color = c;
        return item;
    }

    static DrawItem halves(float fill = 1, bool flip = false, float rotation = 0) {
        DrawItem item;
        item.image = "halves";
        item.x = 50, item.y = 50, item.w = 80, item.h = 40;
        item.fill = fill;
        item.flipX = flip;
        item.rotationDeg = rotation;
        return item;
    }

    static DrawItem text(std::string s, float px = 40) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = std::move(s);
        item.x = 50, item.y = 50, item.w = 100, item.h = 60;
        item.fontPx = px;
        return item;
    }

    static int count(const RenderTest& t, bool (*pred)(Pixel)) {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) n += pred(t.at(x, y));
        return n;
    }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    fs::path dir;
    std::unique_ptr<FrameTarget> target;
    std::unique_ptr<SDL_Surface, SurfaceFree> picture;
};

#define EXPECT_PIXEL(p, R, G, B)                                                                                       \
    do {                                                                                                               \
        Pixel px_ = (p);                                                                                               \
        EXPECT_NEAR(px_.r, R, 3);                                                                                      \
        EXPECT_NEAR(px_.g, G, 3);                                                                                      \
        EXPECT_NEAR(px_.b, B, 3);                                                                                      \
    } while (0)

TEST_F(RenderTest, RectanglesLandWhereTheListSaysInOrder) {
    DrawList l = list({rect(30, 30, 20, 20, {255, 0, 0, 255}), rect(45, 45, 10, 10, {0, 0, 255, 255})});
    l.clear = {10, 20, 30, 255};
    shoot(l);
    EXPECT_PIXEL(at(22, 22), 255, 0, 0);
    EXPECT_PIXEL(at(44, 44), 0, 0, 255); // drawn later, so on top
    EXPECT_PIXEL(at(19, 19), 10, 20, 30);
    EXPECT_PIXEL(at(60, 60), 10, 20, 30);
}

TEST_F(RenderTest, AlphaBlendsOverWhatIsBehind) {
    DrawItem sprite = halves();
    sprite.color = {255, 255, 255, 128};
    shoot(list({rect(50, 50, 100, 100, {255, 0, 0, 255}), sprite, rect(50, 90, 100, 20, {255, 255, 255, 64})}));
    EXPECT_PIXEL(at(20, 50), 127, 0, 128); // half blue over red
    EXPECT_PIXEL(at(80, 50), 127, 128, 0); // half green over red
    EXPECT_PIXEL(at(50, 95), 255, 64, 64); // a quarter of white over red
}

// A translucent rectangle over a part of the frame is the dim behind a banner, shaded in one pass.
TEST_F(RenderTest, ADimShadesOnlyItsRectangle) {
    shoot(list({rect(50, 50, 100, 100, {200, 100, 50, 255}), rect(50, 25, 100, 50, {0, 0, 0, 150})}));
    EXPECT_PIXEL(at(50, 10), 82, 41, 21); // 105 / 255 of each channel
    EXPECT_PIXEL(at(50, 60), 200, 100, 50);
}

// The city under a banner's dim is kept; what an opaque item over the dim hides must be in it too,
// for when that item moves away and the kept city shows again.
TEST_F(RenderTest, WhatAnOpaqueItemOverTheDimHidesShowsWhenItMoves) {
    DrawList l = list({rect(50, 50, 100, 100, {200, 100, 50, 255}), rect(50, 50, 20, 20, {0, 255, 0, 255}),
                       rect(50, 50, 100, 100, {0, 0, 0, 150}), rect(50, 50, 40, 40, {0, 0, 255, 255})});
    shoot(l);
    EXPECT_PIXEL(at(50, 50), 0, 0, 255);
    l.items[3].x = 80;
    shoot(l);
    EXPECT_PIXEL(at(50, 50), 0, 105, 0); // the green square, dimmed
    EXPECT_PIXEL(at(30, 50), 82, 41, 21);
}

// Sprites are baked at their size on screen; what is hidden or off-screen is neither baked nor drawn.
TEST_F(RenderTest, SpritesAreBakedOncePerSizeAndHiddenOnesNotAtAll) {
    DrawItem offScreen = halves();
    offScreen.x = 200;
    shoot(list({halves(), rect(50, 50, 100, 100, {255, 0, 0, 255}), offScreen}));
    EXPECT_EQ(target->renderer().sprites().size(), 0u);
    EXPECT_PIXEL(at(50, 50), 255, 0, 0);

    shoot(list({halves()}));
    shoot(list({halves()}));
    EXPECT_EQ(target->renderer().sprites().size(), 1u);
    DrawItem half = halves();
    half.w = 40, half.h = 20;
    shoot(list({half}));
    EXPECT_EQ(target->renderer().sprites().size(), 2u);
    EXPECT_PIXEL(at(35, 50), 0, 0, 255);
    EXPECT_PIXEL(at(65, 50), 0, 255, 0);
    EXPECT_PIXEL(at(20, 50), 0, 0, 0);
}

// Art no frame has drawn for ten seconds goes with its bakings, and comes back when it shows again.
TEST_F(RenderTest, ArtUnusedForAWhileIsFreedAndDecodedAgainWhenItShows) {
    shoot(list({halves()}));
    EXPECT_EQ(target->renderer().images().size(), 1u);
    for (int frame = 0; frame < 660; ++frame) target->draw(list({rect(50, 50, 100, 100, {255, 0, 0, 255})}));
    EXPECT_EQ(target->renderer().images().size(), 0u);
    EXPECT_EQ(target->renderer().sprites().size(), 0u);
    shoot(list({halves()}));
    EXPECT_PIXEL(at(35, 50), 0, 0, 255);
    EXPECT_PIXEL(at(65, 50), 0, 255, 0);
}

// Bakings past the cap go, the least recently drawn first, never one the frame just drew.
TEST(SpriteBakery, KeepsItsBytesUnderTheCap) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    const Image image{pixels, 20, 10, false};
    SpriteBakery bakery(nullptr, 100 * 100 * 4 * 2, 1000);
    for (int size : {100, 99, 98}) {
        ASSERT_NE(bakery.get(image, size, size, false, {}, SpriteBakery::Form::Pixels), nullptr);
        bakery.endFrame();
    }
    EXPECT_EQ(bakery.size(), 2u);
    EXPECT_LE(bakery.bytes(), size_t(100 * 100 * 4 * 2));
    // The one just drawn stays even alone over the cap.
    ASSERT_NE(bakery.get(image, 300, 300, false, {}, SpriteBakery::Form::Pixels), nullptr);
    bakery.endFrame();
    EXPECT_EQ(bakery.size(), 1u);
    bakery.forget(image);
    EXPECT_EQ(bakery.size(), 0u);
    EXPECT_EQ(bakery.bytes(), 0u);
    SDL_FreeSurface(pixels);
}

TEST_F(RenderTest, TintMultipliesTheImage) {
    DrawItem sprite = halves();
    sprite.color = {255, 255, 255, 255};
    sprite.color.b = 100;
    shoot(list({sprite}));
    EXPECT_PIXEL(at(20, 50), 0, 0, 100);
}

TEST_F(RenderTest, FillShowsTheLeftPart) {
    shoot(list({halves(0.25f)}));
    EXPECT_PIXEL(at(15, 50), 0, 0, 255);
    EXPECT_PIXEL(at(35, 50), 0, 0, 0); // beyond a quarter of the width: cut
    EXPECT_PIXEL(at(80, 50), 0, 0, 0);

    shoot(list({halves(0.75f)}));
    EXPECT_PIXEL(at(55, 50), 0, 255, 0);
    EXPECT_PIXEL(at(75, 50), 0, 0, 0);
}

TEST_F(RenderTest, FlipAndRotationMirrorTheImage) {
    shoot(list({halves(1, true)}));
    EXPECT_PIXEL(at(20, 50), 0, 255, 0);
    EXPECT_PIXEL(at(80, 50), 0, 0, 255);
    // A mirrored bar fills from the left of the screen too.
    shoot(list({halves(0.5f, true)}));
    EXPECT_PIXEL(at(20, 50), 0, 255, 0);
    EXPECT_PIXEL(at(80, 50), 0, 0, 0);
    shoot(list({halves(1, false, 180)}));
    EXPECT_PIXEL(at(20, 50), 0, 255, 0);
    shoot(list({halves(1, false, 90)}));
    EXPECT_PIXEL(at(50, 20), 0, 0, 255); // clockwise: the left half goes up
    EXPECT_PIXEL(at(20, 50), 0, 0, 0);
}

TEST_F(RenderTest, AListLaidOutForAnotherSizeIsStretched) {
    DrawList l = list({rect(100, 100, 200, 200, {255, 0, 0, 255})});
    l.width = l.height = 200;
    l.items.push_back(rect(150, 150, 100, 100, {0, 0, 255, 255}));
    shoot(l);
    EXPECT_PIXEL(at(25, 25), 255, 0, 0);
    EXPECT_PIXEL(at(75, 75), 0, 0, 255);
}

TEST_F(RenderTest, TextsDrawWithTheirTagColoursAndAreCached) {
    DrawList l = list({text("Ж8<color=\"green\">8")});
    shoot(l);
    auto white = [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    auto green = [](Pixel p) { return p.r < 60 && p.g > 200 && p.b < 60; };
    EXPECT_GT(count(*this, white), 40);
    EXPECT_GT(count(*this, green), 20);

    uint64_t made = target->renderer().texts().renders();
    l.items[0].color.a = 100; // a fade reuses the texture
    shoot(l);
    shoot(l);
    EXPECT_EQ(target->renderer().texts().renders(), made);
    EXPECT_EQ(count(*this, white), 0);
}

// A megabyte of text (a remote text gone wrong) is cut before layout, so it costs what a few
// thousand letters cost and its texture stays within what a phone can hold.
TEST_F(RenderTest, AnOverlongTextIsCutBeforeItIsLaidOut) {
    DrawItem huge = text(std::string(1 << 20, 'W') + " tail", 20);
    huge.align = TextAlign::Left;
    DrawItem bound = huge;
    bound.text.resize(4096);
    auto picture = [&](const DrawItem& item) {
        shoot(list({item}));
        std::vector<int> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) pixels.push_back(at(x, y).r);
        return pixels;
    };
    const std::vector<int> cut = picture(huge);
    EXPECT_EQ(cut, picture(bound));
    EXPECT_NE(std::count(cut.begin(), cut.end(), 0), 10000) << "the cut text still shows";
}

TEST_F(RenderTest, TextAlignsInItsBoxAndWraps) {
    DrawItem left = text("ab", 20);
    left.align = TextAlign::Left;
    shoot(list({left}));
    auto lit = [](Pixel p) { return p.r > 128; };
    int leftHalf = 0, rightHalf = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) (x < 50 ? leftHalf : rightHalf) += lit(at(x, y));
    EXPECT_GT(leftHalf, 0);
    EXPECT_EQ(rightHalf, 0);

    // Two words wider than the box go on two lines.
    DrawItem wrapped = text("WWW WWW", 30);
    shoot(list({wrapped}));
    int top = 0, bottom = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) (y < 50 ? top : bottom) += lit(at(x, y));
    EXPECT_GT(top, 20);
    EXPECT_GT(bottom, 20);

    // A word that changes colour midway wraps whole: "WW" over "WWW", not "WW W" over a lone "WW".
    shoot(list({text("WW W<color=#ff0000>WW</color>", 20)}));
    top = bottom = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) (y < 50 ? top : bottom) += lit(at(x, y));
    EXPECT_GT(bottom, top);
}

// The box around every lit pixel of the last shot.
struct Extent {
    int left = 100, right = -1, top = 100, bottom = -1;
};

TEST_F(RenderTest, AutoSizeShrinksATextIntoItsBox) {
    auto extent = [this] {
        Extent e;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (at(x, y).r > 128)
                    e = {std::min(e.left, x), std::max(e.right, x), std::min(e.top, y), std::max(e.bottom, y)};
        return e;
    };
    // One line in a 50 px wide box: it overflows at its own size and fits, still large, shrunk.
    DrawItem line = text("WWWW", 30);
    line.w = 50, line.h = 0;
    shoot(list({line}));
    Extent wide = extent();
    EXPECT_LT(wide.left, 25);
    EXPECT_GT(wide.right, 75);
    line.autoSize = true;
    line.minFontPx = 4;
    shoot(list({line}));
    Extent fit = extent();
    EXPECT_GE(fit.left, 25);
    EXPECT_LE(fit.right, 75);
    EXPECT_GT(fit.right - fit.left, 35);
    EXPECT_GT(fit.bottom, fit.top);

    // Never below the minimum, even when that still overflows.
    line.minFontPx = 20;
    shoot(list({line}));
    EXPECT_LT(extent().left, 25);

    // A wrapping text shrinks until its lines fit the height as well.
    DrawItem wrapped = text("WW WW WW", 30);
    wrapped.w = 60, wrapped.h = 40;
    shoot(list({wrapped}));
    Extent tall = extent();
    EXPECT_LT(tall.top, 30);
    wrapped.autoSize = true;
    wrapped.minFontPx = 4;
    shoot(list({wrapped}));
    Extent packed = extent();
    EXPECT_GE(packed.top, 30);
    EXPECT_LE(packed.bottom, 70);
    EXPECT_GE(packed.left, 20);
    EXPECT_LE(packed.right, 80);

    // A text that fits keeps its own size.
    DrawItem small = text("ab", 20);
    shoot(list({small}));
    int plain = count(*this, [](Pixel p) { return p.r > 128; });
    small.autoSize = true;
    shoot(list({small}));
    EXPECT_EQ(count(*this, [](Pixel p) { return p.r > 128; }), plain);
}

TEST_F(RenderTest, MissingImageIsAnErrorNamingItAndDrawsNothing) {
    std::string error;
    EXPECT_FALSE(target->loadImage("no_such_sprite", error));
    EXPECT_NE(error.find("no_such_sprite"), std::string::npos) << error;
    EXPECT_TRUE(target->loadImage("halves", error)) << error;
    DrawItem missing = halves();
    missing.image = "no_such_sprite";
    shoot(list({missing, rect(10, 10, 4, 4, {255, 0, 0, 255})}));
    EXPECT_PIXEL(at(50, 50), 0, 0, 0);
    EXPECT_PIXEL(at(10, 10), 255, 0, 0);
}

TEST_F(RenderTest, ScreenshotToAnUnwritablePlaceIsAnError) {
    target->draw(list({}));
    std::string error;
    EXPECT_FALSE(target->screenshot((dir / "no" / "such" / "folder.png").string(), error));
    EXPECT_NE(error.find("folder.png"), std::string::npos) << error;
}

TEST(Fonts, MissingFontIsAClearStartUpError) {
    std::string error;
    auto target = openHeadless({10, 10, "", {"No Such Font Family"}}, error);
    EXPECT_FALSE(target);
    EXPECT_NE(error.find("No Such Font Family"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

// Sets environment variables for one scope (nullptr unsets) and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
        for (auto [name, value] : vars) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, WithoutADisplayTheErrorSaysToRunHeadless) {
    // No display at all (SDL then picks its offscreen driver), the same without a session's
    // runtime folder, and a driver that cannot start.
    struct Case {
        const char* runtimeDir;
        const char* driver;
    };
    for (const Case c : {Case{"/tmp", nullptr}, Case{nullptr, nullptr}, Case{"/tmp", "no_such_driver"}}) {
        ScopedEnv env{{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_RUNTIME_DIR", c.runtimeDir},
                      {"SDL_VIDEODRIVER", c.driver}};
        std::string error;
        testing::internal::CaptureStderr();
        auto window = openWindow({}, error);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(window);
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        // The game's message is the only one.
        if (!c.runtimeDir) {
            EXPECT_EQ(printed, "");
        }
    }
}

} // namespace
} // namespace present
