/*
 * Throws rigid bodies with the impulse effects while real physics moves them, and checks both the
 * path and the moment of the callback. Physics advances at the fixed rate through the loop's hook,
 * and the effect follows the body from frame to frame. An upward throw ends by position or with
 * its object, a directed one by time.
 */
#include "core/effects/Ut_Buffers.h"
#include "platform/engine/Physics.h"
#include "tests/core/utils/MotionFixture.h"

namespace {

// Throws under the engine's physics at its fixed rate.
class ProcessorBuffersMoveTest : public MotionFixture {
protected:
    void SetUp() override {
        MotionFixture::SetUp();
        loop.physicsStep = [this](float) { physics.step(); };
    }
    ecs::Entity Body(float gravityScale) {
        ecs::Entity e = Actor({100, 500});
        engine::SceneObject& o = ObjectOf(e);
        o.rigidBody.emplace();
        o.rigidBody->gravityScale = gravityScale;
        // Links the actor to its body by object id, so the effect started on the entity can reach
        // it.
        w.get<ComponentObject>(e)->rb2D = o.id();
        return e;
    }
    engine::Physics physics{scene};
};

TEST_F(ProcessorBuffersMoveTest, UpwardThrowEndsWhenItHasFallenBelowItsStart) {
    ecs::Entity coin = Body(1);
    int frames = 0;
    bool done = false;
    Ut::AddBufferMoveRigidbodyImpulse(coin, 981, [&] { done = true; });
    float highest = 0;
    // The limit is five seconds, so a throw that never ends fails the test and does not hang it.
    while (!done && frames < 300) {
        Frame();
        ++frames;
        highest = std::max(highest, ObjectOf(coin).position().y);
        if (!done) {
            // The end lies 5 units below the start height of 500; until the callback comes the
            // coin must be above it.
            EXPECT_GT(ObjectOf(coin).position().y, 495);
        }
    }
    EXPECT_TRUE(done);
    EXPECT_GT(highest, 700); // it did go up: v²/2g = 245 units
    EXPECT_LE(ObjectOf(coin).position().y, 495);
    // Up and back down under 1962 units/s²: about 1 s.
    EXPECT_NEAR(frames / 60.0, 2 * 981 / 1962.0, 0.1);
}

TEST_F(ProcessorBuffersMoveTest, UpwardThrowThatNeverFallsEndsOnlyWithItsObject) {
    ecs::Entity floating = Body(0);
    bool done = false;
    // With no gravity and no impulse the body stays at its start height, so the position rule
    // cannot end the throw.
    Ut::AddBufferMoveRigidbodyImpulse(floating, 0, [&] { done = true; });
    Frames(300);
    EXPECT_FALSE(done);
    w.release(floating);
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(ProcessorBuffersMoveTest, DirectedThrowPushesAlongItsDirectionAndEndsAfterItsTime) {
    ecs::Entity coin = Body(0);
    int calledAt = -1, frame = 0;
    Ut::AddBufferMoveRigidbodyImpulse2(coin, 300, {1, 0}, 0.5f, [&] { calledAt = frame; });
    for (frame = 1; frame <= 40; ++frame) Frame();
    EXPECT_NEAR(ObjectOf(coin).rigidBody->velocity.x, 300, 1e-3);
    EXPECT_GT(ObjectOf(coin).position().x, 200);
    // 0.5 s is 30 frames; the callback comes in the next one, with one more allowed for rounding
    // in the summed time.
    EXPECT_GE(calledAt, 31);
    EXPECT_LE(calledAt, 32);
}

} // namespace
