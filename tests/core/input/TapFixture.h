/*
 * Turns simulated finger input into frames and lets a test read back which behaviours ran. Touch
 * stores a finger position and runs one frame, and the loop calls back into the fixture to step
 * physics and update the scene. Tap and Drag are sequences of such frames, followed by idle ones
 * in which queued hits can act. SetUp points process-wide state, such as the world, Level::scene
 * and BuildingTap::zoneBought, at this fixture's members, and TearDown takes those links back
 * before the members die.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Chief.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Level.h"
#include "core/ProcessorAI.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "core/input/ActorView.h"
#include "core/input/ActorViewDelayReactionToTap.h"
#include "core/input/BuildingTap.h"
#include "core/input/ControllerMouseActor.h"
#include "core/input/ProcessorHit.h"
#include "core/input/ScreenView.h"
#include "core/input/TouchInput.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

// A level with physics, the touch controller, the scheduler and ProcessorHit, on which test
// objects with behaviour lists are tapped. Every behaviour that runs writes "<object>:<name>"
// to `journal`. Frames are 0.02 s, one physics step each, so contacts are counted exactly.
class TapFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        GameWorld().clear();
        static bool installed = false;
        // The flag is a function static, so Install is called once per process although SetUp runs
        // before each test. Later tests rely on its effect lasting through clear().
        if (!installed) EntityObjects::Install(GameWorld());
        installed = true;
        Level::scene = &scene;
        ScreenView::SetOutputSize(720, 1280);
        ScreenView::SetMainCamera(0);
        TouchInput::Clear();
        journal().clear();
        bought.clear();
        // Entities not registered by Building give nullopt, which is a different answer from false
        // (a building not yet bought). The lambda holds `this`, so TearDown must drop it.
        BuildingTap::zoneBought = [this](ecs::Entity e) -> std::optional<bool> {
            for (const auto& [entity, isBought] : bought)
                if (entity == e) return isBought;
            return std::nullopt;
        };
        chief.Setup(GameWorld().create());
        UtilityChief::ChangeStateGame(203);
        ProcessorAI::onWorkStarter = true;
        GameWorld().addProcessor<ProcessorAI>();
        GameWorld().addProcessor<ProcessorHit>();
        // The time argument is ignored: one call is one physics step, which keeps contact counts
        // tied to frame counts.
        loop.physicsStep = [this](float) { physics.step(); };
        loop.sceneObjectSteps = [this](float dt) { scene.update(dt); };

        // The collider and script sit on a child while the rigid body sits on its parent. The
        // collider starts disabled and the trail silent, the state expected when no finger is
        // down.
        auto body = std::make_unique<engine::SceneObject>("ControllerMouseBody");
        body->rigidBody = engine::RigidBody{};
        body->rigidBody->type = engine::RigidBody::Type::Kinematic;
        body->rigidBody->gravityScale = 0;
        auto controller = std::make_unique<engine::SceneObject>("ControllerMouse");
        controller->tag = "GameController";
        controller->collider = engine::Collider{};
        controller->collider->radius = 24;
        controller->collider->trigger = true;
        controller->collider->enabled = false;
        controller->trail = engine::Trail{};
        controller->trail->emitting = false;
        controller->scriptSpecs.push_back({"ControllerMouseActor", nlohmann::json::object(), "scripts[0]"});
        body->addChild(std::move(controller));
        // The prototype is destroyed when SetUp returns, so the check looks at the scene's own
        // object.
        engine::SceneObject& live = scene.instantiate(*body);
        ASSERT_NE(live.child(0)->script<ControllerMouseActor>(), nullptr);
    }

    void TearDown() override {
        // The world is emptied while Level::scene is still set, so anything that runs on removal
        // can still find the scene.
        GameWorld().clear();
        chief.Release();
        Level::scene = nullptr;
        BuildingTap::zoneBought = {};
        ProcessorAI::onWorkStarter = false;
        TouchInput::Clear();
    }

    static std::vector<std::string>& journal() {
        static std::vector<std::string> lines;
        return lines;
    }

    // `who` is taken by value because the coroutine can outlive the call that made it. The line is
    // written before the wait, so the journal shows starts, not completions.
    static ecs::Routine Record(std::string who, TypeEnumAI name, float seconds) {
        journal().push_back(who + ":" + std::to_string(int(name)));
        if (seconds > 0) co_await ecs::WaitSeconds{seconds};
    }

    // Must build the same text as Record, since tests compare the two directly.
    static std::string Line(const std::string& who, TypeEnumAI name) { return who + ":" + std::to_string(int(name)); }

    // A tappable object at `at` with a circle collider, the given script, extra tags and a
    // behaviour list of `names` (each running for `seconds`).
    ecs::Entity Tappable(const std::string& name, engine::Vec2 at, const std::string& script, int typeActor,
                         std::vector<uint16_t> tags, std::vector<TypeEnumAI> names, float seconds = 0) {
        engine::SceneObject prototype(name);
        prototype.localPosition = at;
        prototype.collider = engine::Collider{};
        prototype.collider->radius = 80;
        prototype.scriptSpecs.push_back({script, {{"typeActor", typeActor}}, "scripts[0]"});
        engine::SceneObject& object = scene.instantiate(prototype);
        EXPECT_TRUE(object.script<ActorView>() || object.script<ActorViewDelayReactionToTap>());
        const ecs::Entity e = EntityObjects::EntityOf(object);
        for (uint16_t tag : tags) GameWorld().addTag(e, tag);
        ComponentAI& ai = GameWorld().add<ComponentAI>(e);
        for (TypeEnumAI n : names) {
            Behaviour b;
            b.name = n;
            // The name and duration are copied into the closure, as the behaviour runs long after
            // Tappable has returned.
            b.behaviour = [name, seconds](ecs::Entity, ecs::Entity, TypeEnumAI which) {
                return Record(name, which, seconds);
            };
            UtilsProcessor::AddBehaviour(ai, std::move(b));
        }
        return e;
    }

    ecs::Entity Building(const std::string& name, engine::Vec2 at, bool isBought, float seconds = 0) {
        const ecs::Entity e = Tappable(name, at, "ActorView", 1, {},
                                       {TypeEnumAI::AI_OnTriggerEnter, TypeEnumAI::AI_TapAndGetCoins,
                                        TypeEnumAI::AI_TapUpgradeLevel, TypeEnumAI::AI_TapAndGetBildings},
                                       seconds);
        // Until this entry exists zoneBought answers nullopt for the entity, so no frame may run
        // between the two steps.
        bought.emplace_back(e, isBought);
        return e;
    }

    void Frame() { loop.RunFrame(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Touch(present::TouchPhase phase, engine::Vec2 world) {
        // View coordinates run from 0 to 1 over a 720 by 1280 world with its corner at the origin,
        // so {360, 640} becomes 0.5, 0.5. This holds while no main camera is set.
        TouchInput::SetAtView(phase, world.x / 720, world.y / 1280);
        Frame();
    }
    // Down at `at` for `frames` frames, up, then enough frames for any hit to resolve and act.
    void Tap(engine::Vec2 at, int frames = 3) {
        // With the default of 3 this makes 1 + 3 + 1 = 5 touch frames, then 6 without a finger.
        Touch(present::TouchPhase::Began, at);
        for (int i = 0; i < frames; ++i) Touch(present::TouchPhase::Stationary, at);
        Touch(present::TouchPhase::Ended, at);
        TouchInput::Clear();
        Frames(6);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Touch(present::TouchPhase::Began, from);
        // Starts at 1 so that the last move lands exactly on `to`. From {360, 100} to {360, 300}
        // in 10 frames the finger advances 20 units a frame, first to y 120.
        for (int i = 1; i <= frames; ++i)
            Touch(present::TouchPhase::Moved, from + (to - from) * (float(i) / float(frames)));
        Touch(present::TouchPhase::Ended, to);
        TouchInput::Clear();
        Frames(6);
    }

    // Declared before physics, which is built from it and must be destroyed first.
    engine::Scene scene{engine::ScriptTypes::shared(), engine::SortingLayers{}};
    engine::Physics physics{scene};
    FrameLoop loop{GameWorld()};
    Chief chief;
    std::vector<std::pair<ecs::Entity, bool>> bought;
};
