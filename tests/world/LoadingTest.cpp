/*
 * Runs the loading code in a small scene built in memory, with the scheduler advanced by hand one
 * frame at a time. One test watches the loader camera until a scene change request appears, then
 * calls that request's progress callback; the other records what the level start sends to its
 * view. The world, the current scene pointer, the pending request and the scheduler switch are
 * global, so the fixture resets them both before and after a test.
 */
#include "core/EntityObjects.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/LoadGame1.h"
#include "core/ProcessorAI.h"
#include "platform/ecs/World.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/files/Log.h"
#include "world/CameraLoader_Actor.h"
#include "world/SceneChange.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One scene with the scheduler at work, frames of `dt` seconds as the game runs them.
class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        // The world outlives each fixture object, so the hooks go in once per process.
        static bool installed = false;
        if (!installed) EntityObjects::Install(GameWorld());
        installed = true;
        GameWorld().clear();
        // Drops a request left by an earlier test, which the polling loop would otherwise take for
        // its own.
        SceneChange::TakeRequest();
        Level::scene = &scene;
        ProcessorAI::onWorkStarter = true;
        GameWorld().addProcessor<ProcessorAI>();
        loop.sceneObjectSteps = [this](float dt) { scene.update(dt); };
    }
    void TearDown() override {
        // The world is emptied while the scene pointer is still set; the pointer is nulled before
        // the fixture's scene is destroyed.
        GameWorld().clear();
        scene.flush();
        ProcessorAI::onWorkStarter = false;
        SceneChange::TakeRequest();
        Level::scene = nullptr;
    }
    void Frame(float dt = 1.0f / 60) {
        loop.RunFrame(dt);
        // Clips advance by the world's delta, not by the raw argument, so they stay in step with
        // what the loop gave the processors.
        scene.animate(GameWorld().time().delta);
        scene.flush();
    }

    // A loader camera whose child "Cover" has the covering clip of `coverSeconds`.
    void LoadLoaderCamera(float coverSeconds) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "animOnScreen";
        clip->hash = engine::clipHash(clip->name);
        clip->length = coverSeconds;
        auto cover = std::make_unique<engine::SceneObject>("Cover");
        cover->animator.emplace().clips.push_back(clip);
        auto camera = std::make_unique<engine::SceneObject>("CameraLoader");
        camera->scriptSpecs.push_back({"CameraLoader_Actor", nlohmann::json::object(), "scripts[0]"});
        camera->addChild(std::move(cover));
        engine::SceneAsset asset;
        asset.index = 2;
        asset.objects.push_back(std::move(camera));
        scene.load(asset);
    }

    engine::PrefabLibrary prefabs;
    // Keeps the address of the prefab library, which is declared first and therefore destroyed
    // after the scene.
    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}, &prefabs};
    FrameLoop loop{GameWorld()};
};

// The level is asked for only once the covering clip, started a quarter of the way in, has
// played out; the load's progress goes to the log.
TEST_F(Loading, LoaderCameraCoversThenRequestsTheLevel) {
    for (float coverSeconds : {0.1f, 2.0f}) {
        SCOPED_TRACE(coverSeconds);
        LoadLoaderCamera(coverSeconds);
        auto* actor = scene.findByName("CameraLoader")->script<CameraLoader_Actor>();
        ASSERT_NE(actor, nullptr);
        const engine::ClipAnimator& cover = *actor->animator();

        double startedAt = -1, t = 0;
        std::optional<SceneChange::Request> request;
        // The 5 s cap turns a request that never comes into a failed assertion instead of a hang.
        while (!request && t < 5) {
            Frame();
            t += 1.0 / 60;
            if (startedAt < 0 && cover.isPlaying()) {
                startedAt = t;
                // The clip may already have run for one frame when first seen: that is about 0.167
                // of the 0.1 s clip but only 0.008 of the 2 s one.
                EXPECT_NEAR(cover.currentState().normalizedTime, 0.25, 1.0 / 60 / coverSeconds + 1e-4);
            }
            request = SceneChange::TakeRequest();
            if (request) {
                EXPECT_FALSE(cover.isPlaying()) << "asked while the cover still plays";
            }
        }
        ASSERT_TRUE(request);
        ASSERT_GE(startedAt, 0);
        EXPECT_TRUE(actor->onScreen);
        EXPECT_EQ(request->index, 1);
        // The wait has a floor of 0.2 s: the 0.1 s clip has 0.075 s left and so waits 0.2, while
        // the 2 s clip waits its remaining 1.5.
        const double expected = std::max(0.2, 0.75 * coverSeconds);
        EXPECT_GE(t - startedAt, expected - 1e-6);
        EXPECT_LT(t - startedAt, expected + 3.0 / 60);

        // Nothing more is asked while the scene change is on its way.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_FALSE(SceneChange::TakeRequest());

        // A debug line: on the console only with --verbose.
        files::Log::Use = std::make_unique<files::Log>(true);
        ::testing::internal::CaptureStderr();
        request->progress(0.5f);
        const std::string log = ::testing::internal::GetCapturedStderr();
        files::Log::Use.reset();
        EXPECT_EQ(log, "  progress == 0.5 \n");
        // The second length needs an empty world, so the processor added in SetUp has to be added
        // again.
        GameWorld().clear();
        scene.flush();
        GameWorld().addProcessor<ProcessorAI>();
    }
}

// A large last delta cannot push the loading bar past full.
TEST_F(Loading, LevelStartNeverFillsTheBarPastFull) {
    struct View : LoadGame1View {
        void SetLoadingFill(float f) override { fills.push_back(f); }
        void PlayLoadingAnimation(std::string_view) override {}
        void ActivateMainCamera() override {}
        void DeactivateLoaderCamera() override {}
        std::vector<float> fills;
    } view;
    GameWorld().run(LoadGame1(&view));
    for (int i = 0; i < 40; ++i) Frame(0.3f);
    ASSERT_FALSE(view.fills.empty());
    // Exact equality checks both ends: the bar does reach full, and no recorded value exceeds it.
    EXPECT_EQ(*std::max_element(view.fills.begin(), view.fills.end()), 1.0f);
}

} // namespace
