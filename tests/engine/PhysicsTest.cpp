/*
 * Drives the physics one fixed step at a time and checks the trigger calls and the motion that
 * follow. Objects are built as prototypes and copied into a scene; recorder scripts write their
 * trigger calls to a shared journal, which step() empties before it steps, so a test compares the
 * calls of one step alone. Motion tests read the bodies instead, counting 50 steps to the second.
 * The death tests, built only with TT_CONTRACTS, step or destroy the physics from a trigger
 * callback and expect the process to stop with a message.
 */
#include "tests/engine/EngineFixtures.h"

#include "platform/engine/Physics.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }

    // Returns the scene's own object made from the prototype, so a test can still move it or
    // switch its collider after the prototype is gone.
    SceneObject& collider(const std::string& name, const std::string& tag, Vec2 at, float radius, bool trigger) {
        auto o = object(name);
        o->tag = tag;
        o->localPosition = at;
        o->collider = Collider{};
        o->collider->radius = radius;
        o->collider->trigger = trigger;
        return scene.instantiate(*o);
    }
    std::vector<std::string> step() {
        journal().clear();
        physics.step();
        return journal();
    }

    // The order of these members matters: the scene is constructed from the types and the physics
    // from the scene, and destruction runs the other way round.
    ScriptTypes types = recorderTypes();
    Scene scene{types, SortingLayers{}};
    Physics physics{scene};
};

using Calls = std::vector<std::string>;

TEST_F(PhysicsTest, TriggersReportEnterThenStayThenExitToBothSidesWithTheOtherTag) {
    collider("building", "Building", {0, 0}, 50, false);
    // About 707 units from the building, far beyond the 60 at which radii of 50 and 10 touch; the
    // move to (20, 0) brings the centres within 20.
    SceneObject& finger = collider("finger", "GameController", {500, 500}, 10, true);
    EXPECT_TRUE(step().empty());

    finger.setPosition({20, 0});
    EXPECT_EQ(step(), (Calls{"building:enter:GameController", "finger:enter:Building"}));
    EXPECT_EQ(step(), (Calls{"building:stay:GameController", "finger:stay:Building"}));
    finger.collider->enabled = false; // the finger lifts
    EXPECT_EQ(step(), (Calls{"building:exit:GameController", "finger:exit:Building"}));
    EXPECT_TRUE(step().empty());
    // Switched on again in the same place, the pair starts afresh with enter instead of going on
    // with stay.
    finger.collider->enabled = true;
    EXPECT_EQ(step(), (Calls{"building:enter:GameController", "finger:enter:Building"}));
}

TEST_F(PhysicsTest, WithinAStepExitsComeBeforeEntersAndPairsGoByCreationOrder) {
    collider("a", "A", {0, 0}, 40, false);
    collider("b", "B", {300, 0}, 40, false);
    collider("c", "C", {300, 0}, 40, false);
    SceneObject& finger = collider("finger", "GameController", {0, 0}, 10, true);
    step();
    finger.setPosition({300, 0});
    EXPECT_EQ(step(), (Calls{"a:exit:GameController", "finger:exit:A", "b:enter:GameController", "finger:enter:B",
                             "c:enter:GameController", "finger:enter:C"}));
}

TEST_F(PhysicsTest, SolidCollidersWithoutTriggersReportNothingAndDestroyedObjectsGetNoCalls) {
    collider("wall", "Wall", {0, 0}, 40, false);
    collider("rock", "Rock", {10, 0}, 40, false);
    EXPECT_TRUE(step().empty());
    SceneObject& building = collider("building", "Building", {500, 0}, 40, false);
    collider("finger", "GameController", {500, 0}, 10, true);
    step();
    // Destruction ends the contact silently: even the finger, which lives on, gets no exit call,
    // and the pair leaves the count.
    scene.destroy(building);
    EXPECT_TRUE(step().empty());
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(PhysicsTest, ImpulsesAndAngularImpulsesAreInWorldUnits) {
    auto proto = object("wheel", false);
    proto->localPosition = {360, 640};
    proto->rigidBody = RigidBody{};
    proto->rigidBody->gravityScale = 0;
    proto->collider = Collider{};
    proto->collider->radius = 100;
    SceneObject& wheel = scene.instantiate(*proto);

    wheel.rigidBody->addImpulse({500, 0}); // mass 1: 500 units per second
    // A disc of mass 1 and radius 100 has inertia 5000; 50000 gives 10 rad/s, 573 degrees per second.
    wheel.rigidBody->addAngularImpulse(50000);
    // A step lasts 1/50 s, so 500 units per second carry the wheel 10 units, from 360 to 370.
    physics.step();
    EXPECT_NEAR(wheel.rigidBody->velocity.x, 500, 1);
    EXPECT_NEAR(wheel.position().x, 370, 0.5f);
    EXPECT_NEAR(wheel.rigidBody->angularVelocity, 573, 5);

    wheel.rigidBody->velocity = {};
    // Taken as a rate per second, a drag of 2 leaves about e^-2, or 14 %, of the spin after 50
    // steps, which lies between the two bounds below.
    wheel.rigidBody->angularDrag = 2;
    const float spin = wheel.rigidBody->angularVelocity;
    for (int i = 0; i < 50; ++i) physics.step();
    EXPECT_NEAR(wheel.position().x, 370, 0.5f); // the velocity set by code took over
    EXPECT_LT(wheel.rigidBody->angularVelocity, spin / 2);
    EXPECT_GT(wheel.rigidBody->angularVelocity, 0);
}

// A body slowly hitting a fully bouncy wall comes back at its speed; a wall without bounciness
// stops it.
TEST_F(PhysicsTest, BouncyCollidersSendBodiesBackAtAnySpeed) {
    for (float bounciness : {1.0f, 0.0f}) {
        SCOPED_TRACE(bounciness);
        SceneObject& wall = collider("wall", "Wall", {200, 0}, 50, false);
        wall.collider->bounciness = bounciness;
        auto proto = object("ball", false);
        proto->rigidBody = RigidBody{};
        proto->rigidBody->gravityScale = 0;
        proto->collider = Collider{};
        proto->collider->radius = 20;
        SceneObject& ball = scene.instantiate(*proto);
        ball.rigidBody->velocity = {80, 0}; // under Box2D's usual bounce threshold of 1 m/s
        // The surfaces meet with the ball's centre at 200 - 50 - 20 = 130, after 130 / 80, about
        // 1.6 s or 81 steps; 150 steps leave more than a second after the hit.
        for (int i = 0; i < 150; ++i) physics.step();
        if (bounciness > 0)
            EXPECT_NEAR(ball.rigidBody->velocity.x, -80, 2);
        else
            EXPECT_NEAR(ball.rigidBody->velocity.x, 0, 1);
        scene.destroy(wall);
        scene.destroy(ball);
        physics.step();
    }
}

TEST_F(PhysicsTest, GravityPullsBodiesByTheirGravityScale) {
    auto proto = object("thrown", false);
    proto->rigidBody = RigidBody{};
    SceneObject& thrown = scene.instantiate(*proto);
    // Changes only the prototype: the thrown object is already a copy with the default scale and
    // keeps falling.
    proto->rigidBody->gravityScale = 0;
    SceneObject& floating = scene.instantiate(*proto);
    for (int i = 0; i < 50; ++i) physics.step(); // one second
    EXPECT_NEAR(thrown.rigidBody->velocity.y, -1962, 5);
    EXPECT_FLOAT_EQ(floating.position().y, 0);
}

TEST_F(PhysicsTest, ChildCollidersTurnWithTheirBody) {
    auto wheel = object("wheel", false);
    wheel->rigidBody = RigidBody{};
    wheel->rigidBody->type = RigidBody::Type::Kinematic;
    auto sector = object("sector");
    sector->tag = "Sector1";
    sector->localPosition = {100, 0};
    sector->collider = Collider{};
    sector->collider->radius = 20;
    sector->collider->trigger = true;
    wheel->addChild(std::move(sector));
    SceneObject& w = scene.instantiate(*wheel);
    collider("arrow", "Arrow", {-100, 0}, 10, true);
    EXPECT_TRUE(step().empty());
    // Half a turn of the parent swings the child from (100, 0) to (-100, 0), onto the arrow, while
    // the child's local position stays the same.
    w.setRotation(180);
    EXPECT_EQ(step(), (Calls{"sector:enter:Arrow", "arrow:enter:Sector1"}));
}

// A prize wheel: a dynamic body on a hinge under gravity, six 60° wedge triggers around it and a
// fixed arrow on the rim. The hinge keeps it in place while it turns; the arrow meets the wedges
// one after the other; after code moves the wheel it turns about its new place.
TEST_F(PhysicsTest, AHingedWheelTurnsInPlaceAndItsWedgesPassTheArrowInTurn) {
    auto wheel = object("wheel", false);
    wheel->localPosition = {360, 640};
    wheel->rigidBody = RigidBody{};
    wheel->rigidBody->hinged = true;
    wheel->rigidBody->angularDrag = 0;
    for (int k = 0; k < 6; ++k) {
        auto sector = object("sector" + std::to_string(k));
        sector->tag = "S" + std::to_string(k);
        sector->localRotation = -60.0f * float(k); // sector k at k × 60° clockwise from the top
        sector->collider = Collider{};
        sector->collider->shape = Collider::Shape::Wedge;
        sector->collider->radius = 200;
        sector->collider->trigger = true;
        wheel->addChild(std::move(sector));
    }
    SceneObject& w = scene.instantiate(*wheel);
    // 190 above the hub lies inside the wedges' radius of 200, and straight up is where sector 0
    // points.
    collider("arrow", "Arrow", {360, 640 + 190}, 2, true);
    EXPECT_EQ(step(), (Calls{"sector0:enter:Arrow", "arrow:enter:S0"}));

    w.rigidBody->addAngularImpulse(-500000); // about 1400°/s clockwise: the sectors pass as 5, 4, 3 ... under the arrow
    std::vector<std::string> entered;
    // At 1400°/s a step turns the wheel by 28°, less than a 60° wedge, so no wedge slips past the
    // arrow between two steps. Seven entries are one full round and the return of S5; the limit of
    // 400 steps ends the loop should the wheel stand still.
    for (int i = 0; i < 400 && entered.size() < 7; ++i)
        for (const std::string& call : step())
            if (call.rfind("arrow:enter:", 0) == 0) entered.push_back(call.substr(12));
    EXPECT_EQ(entered, (std::vector<std::string>{"S5", "S4", "S3", "S2", "S1", "S0", "S5"}));
    EXPECT_NEAR(w.position().x, 360, 0.5f);
    EXPECT_NEAR(w.position().y, 640, 0.5f); // gravity pulls, the hinge holds
    w.rigidBody->angularVelocity = 0;       // stopped by code: it stays stopped, to the last bit
    for (int i = 0; i < 50; ++i) step();
    EXPECT_EQ(w.rigidBody->angularVelocity, 0.0f);
    w.rigidBody->addAngularImpulse(-500000);

    w.setPosition({100, 200});
    for (int i = 0; i < 20; ++i) step();
    EXPECT_NEAR(w.position().x, 100, 0.5f);
    EXPECT_NEAR(w.position().y, 200, 0.5f);
    EXPECT_LT(w.rigidBody->angularVelocity, -1);
}

} // namespace

#ifdef TT_CONTRACTS
namespace {

// Two overlapping triggers, "building" and "finger", each running the script `script`.
void AddTwoOverlappingTriggers(Scene& scene, const char* script) {
    // Neither object is given a position, so both lie in the same place and the first step already
    // reports enter. The script's name has to be one registered in the scene's types.
    for (const char* name : {"building", "finger"}) {
        auto o = std::make_unique<SceneObject>(name);
        o->scriptSpecs.push_back({script, nlohmann::json::object(), "scripts[0]"});
        o->collider = Collider{};
        o->collider->radius = 20;
        o->collider->trigger = true;
        scene.instantiate(*o);
    }
}

// A trigger callback that steps the world it is called from.
struct Restepper : Script {
    // Static because the scene makes the script from its name, which leaves the test no instance
    // to hand the physics to; it must be set before the step.
    static inline Physics* physics = nullptr;
    void onTriggerEnter(SceneObject&) override { physics->step(); }
};

void StepFromACallback() {
    ScriptTypes types;
    types.add<Restepper>("Restepper");
    Scene scene{types, SortingLayers{}};
    Physics physics{scene};
    Restepper::physics = &physics;
    AddTwoOverlappingTriggers(scene, "Restepper");
    physics.step();
}

// A trigger callback that destroys the physics it is called from.
struct Destroyer : Script {
    // Owns the physics, so that reset() runs its destructor while its step() is still on the
    // stack.
    static inline std::unique_ptr<Physics> physics;
    void onTriggerEnter(SceneObject&) override { physics.reset(); }
};

void DestroyFromACallback() {
    ScriptTypes types;
    types.add<Destroyer>("Destroyer");
    Scene scene{types, SortingLayers{}};
    Destroyer::physics = std::make_unique<Physics>(scene);
    AddTwoOverlappingTriggers(scene, "Destroyer");
    Destroyer::physics->step();
}

TEST(PhysicsContractDeathTest, AStepFromATriggerCallbackStopsWithItsMessage) {
    // The child process starts the test binary anew instead of only forking; the statics it sets
    // never reach the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(StepFromACallback(), "Physics::step inside a physics step");
}

TEST(PhysicsContractDeathTest, DestroyingThePhysicsInsideItsStepStopsWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(DestroyFromACallback(), "the physics destroyed inside its own step");
}

} // namespace
#endif
