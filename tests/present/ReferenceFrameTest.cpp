// The level frame with an open banner, drawn now, against the same frame as the plain SDL path
// (every item blended and scaled by SDL's software renderer) drew it: the renderer's shortcuts
// (copies for opaque items, baked sprites, the dim pass, culling) must not change what a player sees.
#include "bench/present/RepresentativeFrame.h"

#include "platform/present/FrameTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace present {
namespace {

namespace fs = std::filesystem;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

Picture loadRgba(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    Picture rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return rgba;
}

struct Difference {
    double meanPerChannel = 0; // 0..255
    double farShare = 0;       // pixels with a channel off by more than 48, 0..1
};

Difference compare(const SDL_Surface& a, const SDL_Surface& b) {
    long sum = 0, far = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* pa = static_cast<const uint8_t*>(a.pixels) + y * a.pitch;
        const auto* pb = static_cast<const uint8_t*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int d = std::abs(pa[x * 4 + c] - pb[x * 4 + c]);
                sum += d;
                worst = std::max(worst, d);
            }
            far += worst > 48;
        }
    }
    const double pixels = double(a.w) * a.h;
    return {double(sum) / (pixels * 3), double(far) / pixels};
}

TEST(ReferenceFrame, TheBannerFrameLooksAsThePlainPathDrewIt) {
    std::string error;
    auto target = openHeadless({720, 1280, std::string(TT_TEST_BAKED_DIR) + "/art", {}}, error);
    ASSERT_TRUE(target) << error;
    const fs::path shot = fs::path(TT_TEST_OUTPUT_DIR) / "representative_frame.actual.png";
    // Twice: the second frame draws from what the first one baked and cached.
    for (int round = 0; round < 2; ++round) {
        target->draw(representativeFrame(0));
        ASSERT_TRUE(target->screenshot(shot.string(), error)) << error;
    }
    Picture actual = loadRgba(shot);
    Picture reference = loadRgba(fs::path(TT_TEST_REFERENCE_DIR) / "representative_frame.png");
    ASSERT_TRUE(actual) << IMG_GetError();
    ASSERT_TRUE(reference) << "no reference frame; this run's frame is " << shot;
    ASSERT_EQ(actual->w, reference->w);
    ASSERT_EQ(actual->h, reference->h);
    // Rounding of blends and edges of scaled sprites may move a little; nothing may go missing.
    const Difference d = compare(*actual, *reference);
    EXPECT_LT(d.meanPerChannel, 1.5) << "see " << shot;
    EXPECT_LT(d.farShare, 0.003) << "see " << shot;
}

// A turned sprite and rectangle under the dim, at an angle of `tick`'s own.
DrawList withTurnedItems(int tick) {
    DrawList list = representativeFrame(tick);
    auto dim = std::find_if(list.items.begin(), list.items.end(), [](const DrawItem& item) {
        return item.kind == DrawItem::Kind::Rect && item.color.a == 150;
    });
    DrawItem sprite;
    sprite.image = "icon_money";
    sprite.x = 300, sprite.y = 1120, sprite.w = sprite.h = 90; // beside the banner, not under it
    sprite.rotationDeg = float(10 + tick * 7);
    DrawItem rect = sprite;
    rect.kind = DrawItem::Kind::Rect;
    rect.x = 420, rect.color = {200, 40, 90, 255};
    list.items.insert(dim, {sprite, rect});
    return list;
}

// Under an open banner a frame starts from the kept dimmed city and redraws only where items
// changed: it must show what the same list drawn on a fresh target shows.
TEST(ReferenceFrame, ChangesUnderTheDimLookAsTheWholeFrameDrawnAfresh) {
    std::string error;
    const std::string art = std::string(TT_TEST_BAKED_DIR) + "/art";
    auto running = openHeadless({720, 1280, art, {}}, error);
    ASSERT_TRUE(running) << error;
    running->draw(withTurnedItems(0));
    for (int tick = 1; tick <= 2; ++tick) {
        const fs::path kept = fs::path(TT_TEST_OUTPUT_DIR) / "changed_frame.kept.png";
        const fs::path fresh = fs::path(TT_TEST_OUTPUT_DIR) / "changed_frame.fresh.png";
        running->draw(withTurnedItems(tick));
        ASSERT_TRUE(running->screenshot(kept.string(), error)) << error;
        auto target = openHeadless({720, 1280, art, {}}, error);
        ASSERT_TRUE(target) << error;
        target->draw(withTurnedItems(tick));
        ASSERT_TRUE(target->screenshot(fresh.string(), error)) << error;
        Picture a = loadRgba(kept), b = loadRgba(fresh);
        ASSERT_TRUE(a && b) << IMG_GetError();
        const Difference d = compare(*a, *b);
        EXPECT_EQ(d.meanPerChannel, 0) << "tick " << tick << ": see " << kept << " and " << fresh;
    }
}

} // namespace
} // namespace present
