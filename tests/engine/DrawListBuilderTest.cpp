/*
 * Builds draw lists from small scenes and checks the order, place, size and colour of their items.
 * The fixture's helpers put a camera and sprites into the scene; a test then calls buildDrawList
 * with a screen size and reads the items, by image name where only the order matters. Without an
 * active, enabled camera the list is empty, so the tests add one first. Later changes go through
 * the references the helpers return, because those are the scene's own objects.
 */
#include "tests/engine/EngineFixtures.h"

#include "platform/engine/DrawListBuilder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

struct DrawListBuilderTest : ::testing::Test {
    ScriptTypes types;
    // Layers draw in the order listed here, so UI comes out on top.
    Scene scene{types, SortingLayers{{"Default", "City", "UI"}}};

    SceneObject& camera() {
        auto c = std::make_unique<SceneObject>("Camera");
        // Centres the view so that it covers x 0 to 720 and y 0 to 1280.
        c->localPosition = {360, 640};
        c->camera = Camera{};
        return scene.instantiate(*c);
    }
    SceneObject& sprite(const std::string& name, const std::string& layer, int order, Vec2 at) {
        auto o = std::make_unique<SceneObject>(name);
        o->localPosition = at;
        o->sprite = SpriteRenderer{};
        // The image is named after the object, so images() can tell which sprites were drawn.
        o->sprite->sprite = name;
        o->sprite->sorting = {layer, order};
        return scene.instantiate(*o);
    }
    // Leaves out rectangles and texts, so bars do not disturb a comparison of sprite order.
    static std::vector<std::string> images(const present::DrawList& list) {
        std::vector<std::string> out;
        for (const auto& item : list.items)
            if (item.kind == present::DrawItem::Kind::Sprite) out.push_back(item.image);
        return out;
    }
};

TEST_F(DrawListBuilderTest, DrawsByLayerThenOrderThenHierarchy) {
    camera();
    // Added mostly against the expected order, so creation order alone would fail. The two sprites
    // at City 1 tie, and the earlier one is drawn first.
    sprite("ui", "UI", 0, {0, 0});
    sprite("city-front", "City", 2, {0, 0});
    sprite("city-back", "City", 1, {0, 0});
    sprite("city-back-later", "City", 1, {0, 0});
    // Two ways to be left out: the whole object inactive, or just its renderer disabled.
    sprite("hidden", "Default", 0, {0, 0}).setActive(false);
    sprite("off", "Default", 0, {0, 0}).sprite->enabled = false;
    const auto list = buildDrawList(scene, 720, 1280);
    EXPECT_EQ(images(list), (std::vector<std::string>{"city-back", "city-back-later", "city-front", "ui"}));
}

TEST_F(DrawListBuilderTest, PlacesThroughTheCameraAndCoversTheBars) {
    camera();
    SceneObject& s = sprite("coin", "Default", 0, {360, 640});
    // A negative x scale becomes a flip, and the width stays positive.
    s.localScale = {-2, 1};
    s.localRotation = 90;
    s.sprite->color.a = 0.5f;
    auto bar = std::make_unique<SceneObject>("Bar");
    bar->localPosition = {360, 0};
    bar->image = ScreenImage{};
    bar->image->fillAmount = 0.25f;
    scene.instantiate(*bar);

    const auto list = buildDrawList(scene, 900, 1950); // a tall phone: bars above and below
    // The coin, the partly filled image and the two screen bars. The bars come last so that they
    // cover whatever reaches beyond the view.
    ASSERT_EQ(list.items.size(), 4u);
    const auto& coin = list.items[0];
    EXPECT_NEAR(coin.x, 450, 0.01);
    EXPECT_NEAR(coin.y, 975, 0.01);
    EXPECT_NEAR(coin.w, 250, 0.01); // 100 units × 2 at 1.25 pixels a unit
    EXPECT_TRUE(coin.flipX);
    // The sign turns because screen y runs down while world y runs up.
    EXPECT_NEAR(coin.rotationDeg, -90, 1e-3);
    // 0.5 × 255 is 127.5, rounded up.
    EXPECT_EQ(coin.color.a, 128);
    const auto& fill = list.items[1];
    EXPECT_EQ(fill.kind, present::DrawItem::Kind::Rect);
    EXPECT_FLOAT_EQ(fill.fill, 0.25f);
    // (1950 - 1600) / 2 = 175 pixels for each bar.
    const float band = 1950 * (1 - (9 / 19.5f) / (9 / 16.0f)) / 2;
    EXPECT_NEAR(fill.y, 1950 - band, 0.5f); // the view's bottom edge, just above the lower bar
    EXPECT_EQ(list.items[2].kind, present::DrawItem::Kind::Rect);
    EXPECT_NEAR(list.items[2].h, band, 0.5f);
    EXPECT_EQ(list.items[3].color, (present::Color{0, 0, 0, 255}));
}

TEST_F(DrawListBuilderTest, CamerasDrawOnlyTheirLayersAndADisabledOneNothing) {
    SceneObject& main = camera();
    auto loader = std::make_unique<SceneObject>("CameraLoader");
    loader->localPosition = {360, 640};
    loader->camera = Camera{};
    loader->camera->depth = 1;
    // The main camera names no layers and draws them all; this one is limited to UI.
    loader->camera->layers = {"UI"};
    SceneObject& l = scene.instantiate(*loader);
    sprite("city", "City", 0, {0, 0});
    sprite("loading", "UI", 0, {0, 0});
    main.camera->enabled = false;
    EXPECT_EQ(images(buildDrawList(scene, 720, 1280)), (std::vector<std::string>{"loading"}));
    main.camera->enabled = true;
    // Each camera adds its own items: main draws both sprites, then the loader, at depth 1, draws
    // the UI one again on top.
    EXPECT_EQ(images(buildDrawList(scene, 720, 1280)), (std::vector<std::string>{"city", "loading", "loading"}));
    // Switching off the camera's object works like disabling the camera.
    l.setActive(false);
    main.setActive(false);
    EXPECT_TRUE(buildDrawList(scene, 720, 1280).items.empty());
}

TEST_F(DrawListBuilderTest, TextsKeepTheirTagsAndScaleWithTheView) {
    camera();
    auto label = std::make_unique<SceneObject>("Money");
    label->localPosition = {360, 640};
    label->text = Text{};
    label->text->text = "1.5<size=70%>K";
    label->text->fontSize = 40;
    label->text->box = {300, 60};
    // Refers to the text inside the scene, so the changes below show in the next list built.
    Text& shown = *scene.instantiate(*label).text;
    // Half of 720 pixels in width gives 0.5 pixels a unit: font 40 becomes 20 and box width 300
    // becomes 150.
    const auto list = buildDrawList(scene, 360, 640);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].text, "1.5<size=70%>K");
    EXPECT_NEAR(list.items[0].fontPx, 20, 1e-3);
    EXPECT_NEAR(list.items[0].w, 150, 1e-3);
    EXPECT_FALSE(list.items[0].autoSize);

    // The shrink-to-fit floor scales like the size; without one it is half the size.
    shown.autoSize = true;
    shown.minFontSize = 16;
    const auto fit = buildDrawList(scene, 360, 640);
    EXPECT_TRUE(fit.items[0].autoSize);
    EXPECT_NEAR(fit.items[0].minFontPx, 8, 1e-3);
    // 0 means no floor is given, so the result is half of the 20 pixel font.
    shown.minFontSize = 0;
    EXPECT_NEAR(buildDrawList(scene, 360, 640).items[0].minFontPx, 10, 1e-3);
}

} // namespace
