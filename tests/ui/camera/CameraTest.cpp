/*
 * Checks the main camera's scripts: how the view is fitted to the screen, and how the camera
 * becomes an entity and is switched on. MainCamera instantiates one object with all three camera
 * scripts, active or not. The fitting tests set the output size first and read the result without
 * running a frame, while the activation test steps through binding, the structural pass and
 * destruction. World, Level::scene, ScreenView and ID are shared state, so SetUp and TearDown put
 * back what the next test relies on.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "core/EntityObjects.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Level.h"
#include "core/ProcessorTable.h"
#include "core/Tag.h"
#include "core/input/ScreenView.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/camera/CameraMain_Actor.h"
#include "ui/camera/CameraResolution.h"
#include "ui/camera/ComponentCamera.h"
#include "ui/camera/MonoCachedCameraOnScreen.h"
#include "ui/camera/ProcessorCamera.h"

namespace {

// The level's main camera object as scene data has it: inactive, its camera off.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameWorld().clear();
        static bool installed = false;
        if (!installed) EntityObjects::Install(GameWorld());
        installed = true;
        Level::scene = &scene;
        // Makes the table row known; the Register call below then adds the processor to the world
        // that was just cleared.
        RegisterCameraProcessor();
        ASSERT_TRUE(ProcessorTable::Register(GameWorld(), ProcessorRow::ProcessorCamera));
    }
    void TearDown() override {
        GameWorld().clear();
        Level::scene = nullptr;
        // ScreenView is static and would carry the last test's size and camera into the next one.
        ScreenView::SetOutputSize(720, 1280);
        ScreenView::SetMainCamera(0);
    }

    engine::SceneObject& MainCamera(bool active) {
        engine::SceneObject prototype("CameraMain");
        prototype.model = "Model Camera Main";
        prototype.localPosition = {360, 640};
        prototype.camera = engine::Camera{};
        // Off in the prototype, so an enabled camera later on must have been switched on by the
        // code under test.
        prototype.camera->enabled = false;
        prototype.camera->aspectX = 3; // scene data disagrees: the resolution script's aspect rules
        prototype.setActive(active);
        for (const char* type : {"CameraMain_Actor", "CameraResolution", "MonoCachedCameraOnScreen"})
            prototype.scriptSpecs.push_back({type, nlohmann::json::object(), "scripts"});
        engine::SceneObject& camera = scene.instantiate(prototype);
        EXPECT_NE(camera.script<CameraMain_Actor>(), nullptr);
        return camera;
    }

    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}};
    FrameLoop loop{GameWorld()};
};

TEST_F(CameraTest, TheViewIsFittedToTheTargetAspectWithBars) {
    struct Case {
        int w, h;
        engine::ViewRect expected;
    };
    // On a 900 x 1950 screen the target picture is 900 * 16 / 9 = 1600 high, and 1600 / 1950 =
    // 0.8205. The rest is split into two bars of about 0.09 each, above and below.
    const float band = (9.0f / 19.5f) / (9.0f / 16.0f);
    // On 1536 x 2048 the height is the limit: the picture is 2048 * 9 / 16 = 1152 wide, or 0.75 of
    // the screen, with bars of 0.125 left and right.
    const float tablet = 1 / ((3.0f / 4.0f) / (9.0f / 16.0f));
    const std::vector<Case> cases = {
        {720, 1280, {0, 0, 1, 1}},
        {900, 1950, {0, (1 - band) / 2, 1, band}},
        {1536, 2048, {(1 - tablet) / 2, 0, tablet, 1}},
    };
    for (const Case& c : cases) {
        // Set before the camera is made, since the view is fitted while the object is being
        // instantiated.
        ScreenView::SetOutputSize(c.w, c.h);
        engine::SceneObject& camera = MainCamera(true);
        const auto* fit = camera.script<CameraResolution>();
        EXPECT_NEAR(fit->viewRect.x, c.expected.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(fit->viewRect.y, c.expected.y, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(fit->viewRect.w, c.expected.w, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(fit->viewRect.h, c.expected.h, 1e-5) << c.w << "x" << c.h;
        EXPECT_EQ(fit->ScreenSizeX, c.w);
        EXPECT_EQ(fit->ScreenSizeY, c.h);
        // The engine draws and converts through the same rectangle.
        EXPECT_EQ(ScreenView::Current().viewport, fit->viewRect);
        scene.destroy(camera);
        // Completes the destruction, so the next case starts without the previous camera.
        scene.flush();
    }
    EXPECT_NEAR(band, 0.8205f, 1e-3);
}

TEST_F(CameraTest, RescalingForTheSameScreenDoesNothing) {
    engine::SceneObject& camera = MainCamera(true);
    auto* fit = camera.script<CameraResolution>();
    // A rectangle no fitting would give: if it survives the call, the rescale was skipped because
    // the screen size is unchanged.
    fit->viewRect = {0.25f, 0.25f, 0.5f, 0.5f};
    fit->RescaleCamera();
    EXPECT_EQ(fit->viewRect, (engine::ViewRect{0.25f, 0.25f, 0.5f, 0.5f}));
    ScreenView::SetOutputSize(900, 1950);
    fit->RescaleCamera();
    EXPECT_EQ(fit->viewRect.x, 0);
    EXPECT_LT(fit->viewRect.h, 1);
}

TEST_F(CameraTest, TheCameraStaysOffUntilItsEntityJoinsTheCameraGroup) {
    engine::SceneObject& camera = MainCamera(false);
    loop.RunFrame(1.0f / 60);
    EXPECT_TRUE(EntityObjects::EntityOf(camera).isNone()); // not bound while the loader shows
    EXPECT_FALSE(camera.camera->enabled);

    // Activating binds the entity at once, with no frame in between.
    camera.setActive(true);
    const ecs::Entity e = EntityObjects::EntityOf(camera);
    ASSERT_TRUE(GameWorld().exists(e));
    EXPECT_EQ(ID::actorCameraMain, camera.script<CameraMain_Actor>());
    EXPECT_TRUE(GameWorld().hasTag(e, Tag::TypeCamera));
    const ComponentCamera* c = GameWorld().get<ComponentCamera>(e);
    ASSERT_NE(c, nullptr);
    // The component points into the scene object's own camera, so it is only good while that
    // object lives.
    EXPECT_EQ(c->camera, &*camera.camera);
    EXPECT_EQ(c->monoCachedCameraOnScreen, camera.script<MonoCachedCameraOnScreen>());
    EXPECT_EQ(c->monoCachedCameraOnScreen->step, 1);
    EXPECT_FALSE(camera.camera->enabled);

    // Joining the group happens in this pass, and only then is the camera switched on; until here
    // the entity exists with its camera off.
    GameWorld().structuralPass();
    EXPECT_TRUE(camera.camera->enabled);

    // Conversions now go through this camera.
    camera.setPosition({1000, 2000});
    EXPECT_EQ(ScreenView::Current().centre, (engine::Vec2{1000, 2000}));
    scene.destroy(camera);
    // Cleared by destroy itself, with no flush, and the view falls back to the centre of the 720 x
    // 1280 reference.
    EXPECT_EQ(ID::actorCameraMain, nullptr);
    EXPECT_EQ(ScreenView::Current().centre, (engine::Vec2{360, 640}));
}

} // namespace
