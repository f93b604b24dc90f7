/*
 * Checks impulse pushes on a rigid body by running whole physics steps and reading the resulting
 * velocity, the presence of the component and the number of callbacks. A push is set up through
 * ComponentInit with a strength, a direction, a duration and an optional callback. With a
 * callback, the push stays until the callback removes or restarts it.
 */
#include <limits>

#include "core/movement/ComponentMoveRbImpulse.h"
#include "platform/engine/Physics.h"
#include "tests/core/utils/MotionFixture.h"

namespace {

class ProcessingMoveRbTest : public MotionFixture {
protected:
    void SetUp() override {
        MotionFixture::SetUp();
        loop.physicsStep = [this](float) { physics.step(); };
    }
    ecs::Entity Helicopter() {
        ecs::Entity e = Actor({300, 300});
        engine::SceneObject& o = ObjectOf(e);
        o.rigidBody.emplace();
        o.rigidBody->gravityScale = 0;
        o.rigidBody->mass = 2;
        // Actor filled the cache before the body existed, so the link is set by hand.
        w.get<ComponentObject>(e)->rb2D = o.id();
        return e;
    }
    // Frames of exactly one physics step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Frame(0.02f);
    }
    engine::Physics physics{scene};
};

TEST_F(ProcessingMoveRbTest, OneImpulseAlongItsDirectionAtTheStart) {
    ecs::Entity e = Helicopter();
    // The direction is not normalised and its z has no effect: 100 × 1 / 2 = 50 and 100 × 0.5 / 2
    // = 25.
    w.add<ComponentMoveRbImpulse>(e).ComponentInit(100, {1, 0.5f, 9}, std::numeric_limits<float>::infinity(), {});
    Steps(20);
    const engine::Vec2 v = ObjectOf(e).rigidBody->velocity;
    EXPECT_NEAR(v.x, 50, 1e-3); // impulse / mass, once
    EXPECT_NEAR(v.y, 25, 1e-3);
    EXPECT_TRUE(w.has<ComponentMoveRbImpulse>(e)); // an infinite push never ends by itself
}

TEST_F(ProcessingMoveRbTest, PushWithoutCallbackIsRemovedWhenItsTimeRunsOut) {
    ecs::Entity e = Helicopter();
    w.add<ComponentMoveRbImpulse>(e).ComponentInit(10, {0, 1, 0}, 0.1f, {});
    // Four steps are 0.08 s, short of 0.1 s; three more make 0.14 s, clearly past it.
    Steps(4);
    EXPECT_TRUE(w.has<ComponentMoveRbImpulse>(e));
    Steps(3);
    EXPECT_FALSE(w.has<ComponentMoveRbImpulse>(e));
}

TEST_F(ProcessingMoveRbTest, CallbackRepeatsEveryPhysicsStepUntilItRemovesThePush) {
    ecs::Entity e = Helicopter();
    int calls = 0;
    w.add<ComponentMoveRbImpulse>(e).ComponentInit(10, {0, 1, 0}, 0.1f, [&] {
        if (++calls == 4) w.remove<ComponentMoveRbImpulse>(e);
    });
    // The time runs out after about 5 steps, so 30 leave room for far more than 4 calls if removal
    // failed to stop them.
    Steps(30);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(w.has<ComponentMoveRbImpulse>(e));
}

TEST_F(ProcessingMoveRbTest, CallbackMayStartANewPush) {
    ecs::Entity e = Helicopter();
    int first = 0, second = 0;
    w.add<ComponentMoveRbImpulse>(e).ComponentInit(10, {0, 1, 0}, 0.04f, [&] {
        ++first;
        // This replaces the callback that is running, so nothing may follow it in the outer lambda
        // that needs its captures.
        w.get<ComponentMoveRbImpulse>(e)->ComponentInit(10, {0, 1, 0}, 0.04f, [&] {
            ++second;
            w.remove<ComponentMoveRbImpulse>(e);
        });
    });
    Steps(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
