/*
 * Checks small helpers against values worked out by hand: the cached transform of an object, the
 * reset of components on release, a growing array, random points and the conversion from view to
 * world. The tests that need entities or a scene use the motion fixture, while the array and
 * random tests run without it.
 */
#include <cmath>
#include <string>

#include "core/input/ScreenView.h"
#include "core/utils/Common.h"
#include "core/utils/ComponentParentChildBro.h"
#include "core/utils/U.h"
#include "tests/core/utils/MotionFixture.h"

namespace {

class UtilsTest : public MotionFixture {};

TEST_F(UtilsTest, SetCacheTakesPositionScaleRotationAndTheRectangleOrigin) {
    engine::SceneObject& parent = Object({100, 50}, "Parent");
    engine::SceneObject proto("Child");
    proto.localPosition = {10, 20};
    proto.localScale = {2, 3};
    proto.localRotation = 30;
    engine::SceneObject& child = scene.instantiate(proto, &parent);
    engine::SceneObject rect("Rect");
    rect.image.emplace();
    rect.image->size = {40, 20};
    engine::SceneObject& panel = scene.instantiate(rect);

    struct Case {
        // Without a rectangle c2 is filled with -1. With one it is the lower left corner relative
        // to the centre, so a size of 40 by 20 gives (-20, -10).
        const engine::SceneObject* rect;
        Vec3 c2;
    } cases[] = {{nullptr, {-1, -1, -1}}, {&panel, {-20, -10, 0}}};
    for (const Case& k : cases) {
        ecs::Entity e = EntityObjects::BindNew(child);
        ComponentObject& co = w.add<ComponentObject>(e);
        // Filled with other values first, so that the reset to zero by SetCache is visible.
        co.obj.properties.c3 = {5, 5, 5};
        UtilsComponent::SetCache(co, e, k.rect);
        EXPECT_EQ(co.tr, child.id());
        EXPECT_EQ(co.obj.entity, e);
        // The position is in world space: parent (100, 50) plus local (10, 20) gives (110, 70).
        EXPECT_EQ(co.obj.properties.c0, (Vec3{110, 70, 0}));
        EXPECT_EQ(co.obj.properties.c1, (Vec3{2, 3, 0}));
        EXPECT_EQ(co.obj.properties.c2, k.c2);
        EXPECT_EQ(co.obj.properties.c3, (Vec3{}));
        EXPECT_NEAR(co.obj.rotation, 30, 1e-4);
        EXPECT_EQ(co.rectTransformLocalScale, k.rect ? k.rect->id() : 0);
    }
}

TEST_F(UtilsTest, ReleaseClearsTheObjectLinksButKeepsTheCache) {
    ecs::Entity e = Actor({7, 8});
    ComponentObject& co = w.add<ComponentObject>(e);
    co.rb2D = co.tr;
    w.release(e);
    // The frame lets the release take effect before the stored record is read.
    Frame();
    ComponentObject& after = w.record<ComponentObject>(e);
    EXPECT_EQ(after.tr, 0u);
    EXPECT_EQ(after.rb2D, 0u);
    EXPECT_EQ(after.obj.properties.c0, (Vec3{7, 8, 0}));
}

TEST_F(UtilsTest, FamilyLinksStartEmptyAndResetOnRelease) {
    ecs::Entity e = w.create();
    ComponentParentChildBro& family = w.add<ComponentParentChildBro>(e);
    family.parent = w.create();
    family.childs.insert(w.create());
    family.bros.insert(w.create());
    family.Initialization();
    EXPECT_TRUE(family.childs.empty());
    EXPECT_TRUE(family.bros.empty());
    // Initialization has just emptied the sets, so one gets a new member to give the release
    // something to clear.
    family.childs.insert(w.create());
    w.release(e);
    Frame();
    EXPECT_TRUE(w.record<ComponentParentChildBro>(e).parent.isNone());
    EXPECT_TRUE(w.record<ComponentParentChildBro>(e).childs.empty());
}

TEST(CommonArr, GrowsFromFiveToTenToTwenty) {
    Common::arr<std::string> a(0);
    EXPECT_EQ(a.capacity(), 5);
    int seen[21] = {};
    for (int i = 0; i < 21; ++i) {
        a.Add(std::to_string(i));
        // seen[i] is the capacity after i + 1 additions. It doubles when an addition finds the
        // array full: the 6th makes it 10, the 11th 20 and the 21st 40.
        seen[i] = a.capacity();
    }
    EXPECT_EQ(seen[4], 5);
    EXPECT_EQ(seen[5], 10);
    EXPECT_EQ(seen[9], 10);
    EXPECT_EQ(seen[10], 20);
    EXPECT_EQ(seen[20], 40);
    EXPECT_EQ(a.length, 21);
    for (int i = 0; i < a.length; ++i) EXPECT_EQ(a[i], std::to_string(i));
    // Zero or a negative request falls back to 5, while a positive one is taken as it is.
    EXPECT_EQ(Common::arr<int>(-3).capacity(), 5);
    EXPECT_EQ(Common::arr<int>(8).capacity(), 8);
}

TEST(URandom, PointsInACircleStayInsideAndRadiusZeroIsThePointItself) {
    U::SeedRandom(7);
    const Vec3 centre{10, -4, 2.5f};
    EXPECT_EQ(U::RandomPosInCircle(centre, 0), centre);
    int inner = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 p = U::RandomPosInCircle(centre, 3);
        const float r = std::hypot(p.x - centre.x, p.y - centre.y);
        EXPECT_LE(r, 3 + 1e-4);
        EXPECT_EQ(p.z, centre.z);
        inner += r < 3 / std::sqrt(2.0f); // half the disc's area
    }
    // Half the area lies within 3 / √2, about 2.12. Picking the radius evenly would put about 71 %
    // of the points there, well outside the tolerance.
    EXPECT_NEAR(inner / 2000.0, 0.5, 0.05); // uniform over the area, not over the radius
    for (int i = 0; i < 100; ++i) {
        const Vec3 d = U::RandomDirection();
        EXPECT_NEAR(std::hypot(d.x, d.y), 1, 1e-5);
        EXPECT_EQ(d.z, 0);
    }
}

TEST_F(UtilsTest, ViewPointsBecomeWorldPointsOfTheCamera) {
    engine::SceneObject proto("Camera");
    proto.localPosition = {360, 1000};
    proto.camera.emplace();
    engine::SceneObject& camera = scene.instantiate(proto);
    // The view is 720 by 1280 around the camera, so its lower corner is (360 - 360, 1000 - 640) =
    // (0, 360) and its upper one (720, 1640).
    struct Case {
        engine::Vec2 view;
        Vec3 world;
    } cases[] = {{{0.5f, 0.5f}, {360, 1000, 0}}, {{0, 0}, {0, 360, 0}}, {{1, 1}, {720, 1640, 0}}};
    EXPECT_EQ(U::PosViewConvertingToPosWorld({0.5f, 0.5f}), (Vec3{360, 640, 0})); // no main camera yet
    ScreenView::SetMainCamera(camera.id());
    for (const Case& k : cases) {
        EXPECT_EQ(U::PosViewConvertingToPosWorld(camera, k.view), k.world);
        EXPECT_EQ(U::PosViewConvertingToPosWorld(k.view), k.world);
    }
    // The main camera id is process-wide and would otherwise outlast this test's scene.
    ScreenView::SetMainCamera(0);
}

} // namespace
