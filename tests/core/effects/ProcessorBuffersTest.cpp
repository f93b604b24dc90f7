/*
 * Runs the timed scaling, fading and spinning effects on scene objects and checks end values,
 * callback timing and removal. Starting an effect adds a record to a list of
 * ProcessorBuffers::Use, and each frame advances the records; one that has finished calls its
 * callback and leaves the list. A handle names one record and can remove it early, without the
 * callback. The lists go with their processor, so handles from an earlier level must not match
 * records of a new one.
 */
#include <cmath>
#include <vector>

#include "core/Rand.h"
#include "core/effects/Ut_Buffers.h"
#include "tests/core/utils/MotionFixture.h"

namespace {

class ProcessorBuffersTest : public MotionFixture {};

// The flag picks the function to call, so it has to agree with the direction from the first scale
// to the second; fps sets the frame length.
struct ResizeCase {
    float from, to, time, fps;
    bool up;
};

// The step lands exactly on the end scale, never passes it, and the callback comes one frame
// after the time ran out.
TEST_F(ProcessorBuffersTest, ResizeEndsExactlyAtItsScaleOneFrameAfterItsTime) {
    const ResizeCase cases[] = {
        {0, 1, 0.2f, 60, true}, // a banner growing
        {0, 1, 0.13f, 60, true},     {0, 1, 0.13f, 24, true},
        {0, 1, 0.2f, 25, true},   // five steps that sum to just under 1
        {1, 0, 0.13f, 60, false}, // a banner shrinking away
        {2, 0.5f, 0.27f, 30, false},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to << " in " << c.time << " at " << c.fps);
        engine::SceneObject& o = Object();
        o.localScale = {c.from, c.from};
        // -1 means not called yet. The callback reads the frame counter by reference, and the
        // counter rises before each frame, so the first frame is 1.
        int calledAt = -1;
        int frame = 0;
        // Default arguments are not available through a function pointer, so the call below passes
        // all four.
        auto add = c.up ? Ut::AddBufferResizeObjectUp : Ut::AddBufferResizeObjectDown;
        add(&o, {c.to, c.to}, c.time, [&] { calledAt = frame; });
        const float lo = std::min(c.from, c.to), hi = std::max(c.from, c.to);
        while (calledAt < 0 && frame < 100) {
            ++frame;
            Frame(1 / c.fps);
            ASSERT_GE(o.localScale.x, lo);
            ASSERT_LE(o.localScale.x, hi);
        }
        // Exact equality is meant: summed float steps can stop just short, so the last step has to
        // set the end scale itself.
        EXPECT_EQ(o.localScale.x, c.to);
        EXPECT_EQ(o.localScale.y, c.to);
        // The frame in which the time runs out: 0.13 s at 60 frames a second is 7.8, so frame 8,
        // and the callback may come in frame 9 or 10. The small subtraction keeps a product such
        // as 12.000001 from rounding up to 13.
        const int runOut = int(std::ceil(c.time * c.fps - 1e-3f));
        EXPECT_GE(calledAt, runOut + 1);
        EXPECT_LE(calledAt, runOut + 2);
    }
}

TEST_F(ProcessorBuffersTest, ShrinkingClampsAtTheEndScaleFromAbove) {
    engine::SceneObject& o = Object();
    o.localScale = {1, 1};
    // Far more time than the frame: the scale must still never go below the end.
    Ut::AddBufferResizeObjectDown(&o, {0.5f, 0.25f}, 0.05f);
    for (int i = 0; i < 10; ++i) {
        // Two frames make 0.08 s of a 0.05 s effect; without the clamp x would reach 1 - 0.5 * 1.6
        // = 0.2.
        Frame(0.04f);
        EXPECT_GE(o.localScale.x, 0.5f);
        EXPECT_GE(o.localScale.y, 0.25f);
    }
    EXPECT_EQ(o.localScale, (engine::Vec2{0.5f, 0.25f}));
    EXPECT_EQ(ProcessorBuffers::Use->bufferResizeObjectUp.size(), 0u);
}

TEST_F(ProcessorBuffersTest, FadeEndsAtItsAlphaWhateverTheFrameRate) {
    // 0.27 / 5 and 0.27 / 7: steps whose float sum falls just short of the whole change.
    for (float dt : {1 / 60.0f, 1 / 30.0f, 1 / 144.0f, 0.27f / 5, 0.27f / 7, 0.5f}) {
        SCOPED_TRACE(dt);
        engine::SceneObject& o = Object();
        o.sprite->color = {0.2f, 0.4f, 0.6f, 1};
        bool done = false;
        Ut::AddBufferColorAlpha(&o, 0, 0.27f, [&] { done = true; });
        float last = 1;
        for (int i = 0; i < 200 && !done; ++i) {
            Frame(dt);
            // The alpha may stand still but never rise. The longest frame, 0.5 s, exceeds the
            // whole fade, so a single step has to stop at 0.
            EXPECT_LE(o.sprite->color.a, last);
            last = o.sprite->color.a;
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(o.sprite->color, (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    }
}

TEST_F(ProcessorBuffersTest, DestroyedTargetOrNoTimeEndsAtTheNextFrameWithoutChange) {
    engine::SceneObject& gone = Object();
    engine::SceneObject& zero = Object();
    int calls = 0;
    Ut::AddBufferResizeObjectUp(&gone, {1, 1}, 1, [&] { ++calls; });
    Ut::AddBufferColorAlpha(&gone, 0, 1, [&] { ++calls; });
    Ut::AddBufferGoRotation(&gone, 90, [&] { ++calls; });
    Ut::AddBufferResizeObjectUp(&zero, {3, 3}, 0, [&] { ++calls; });
    Ut::AddBufferColorAlpha(&zero, 0, -1, [&] { ++calls; });
    Ut::AddBufferResizeObjectUp(nullptr, {3, 3}, 1, [&] { ++calls; });
    // Destroyed only after its effects were added, so the records hold a target that disappears
    // before their first frame.
    scene.destroy(gone);
    Frame();
    // Three effects on the destroyed object, two without time and one on null: each still calls
    // back once.
    EXPECT_EQ(calls, 6);
    // No time does not mean a jump to the end value; the scale stays at 1 and does not become 3.
    EXPECT_EQ(zero.localScale, (engine::Vec2{1, 1}));
    EXPECT_EQ(zero.sprite->color.a, 1);
}

TEST_F(ProcessorBuffersTest, SpinsTurnInStepAndOneIsRemovedByItsHandleAlone) {
    engine::SceneObject& a = Object();
    engine::SceneObject& b = Object();
    engine::SceneObject& c = Object();
    int calls = 0;
    Ut::AddBufferGoRotation(&a, 90, [&] { ++calls; });
    BufferHandle hb = Ut::AddBufferGoRotation(&b, 90, [&] { ++calls; });
    Ut::AddBufferGoRotation(&c, 90, [&] { ++calls; });
    Frames(10);
    EXPECT_FLOAT_EQ(a.rotation(), c.rotation());
    // The angle follows from the world's time and is not added up per frame: at 1/6 s a speed of
    // 90 gives 15 degrees. That keeps spins of equal speed in step.
    EXPECT_FLOAT_EQ(a.rotation(), float(std::fmod(w.time().time * 90, 360.0)));

    EXPECT_TRUE(Ut::RemoveBuffer(hb));
    // The first removal used up the handle, so the second finds nothing and says so.
    EXPECT_FALSE(Ut::RemoveBuffer(hb));
    const float frozen = b.rotation();
    Frames(10);
    EXPECT_EQ(b.rotation(), frozen);
    EXPECT_FLOAT_EQ(a.rotation(), float(std::fmod(w.time().time * 90, 360.0)));
    EXPECT_FLOAT_EQ(c.rotation(), a.rotation());
    // Removing a spin does not call its callback.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ProcessorBuffers::Use->bufferGoRotation.size(), 2u);
}

TEST_F(ProcessorBuffersTest, SpinStartsAtARandomAngleFromTheSharedGenerator) {
    engine::SceneObject& o = Object();
    o.setRotation(10);
    Rand::rnd.SetState(12345);
    // Starts from the same state as the shared generator, so its first draw predicts the angle
    // that the effect picks.
    Xorshift32 copy(12345);
    Ut::AddBufferGoRotation(&o, 0);
    const float expected = (10 + copy.NextFloat(-180, 180)) * 3.14159265f / 180;
    const float got = o.rotation() * 3.14159265f / 180;
    // Compares sine and cosine because angles a full turn apart, such as -170 and 190, are the
    // same rotation.
    EXPECT_NEAR(std::cos(got), std::cos(expected), 1e-5);
    EXPECT_NEAR(std::sin(got), std::sin(expected), 1e-5);
}

TEST_F(ProcessorBuffersTest, CallbacksMayStartAndStopEffectsWhileTheListRuns) {
    engine::SceneObject& o = Object();
    std::vector<int> order;
    // Declared before the callbacks so that the last one can refer to it; it gets its value before
    // any frame runs.
    BufferHandle second;
    Ut::AddBufferResizeObjectUp(&o, {1, 1}, 0, [&] { order.push_back(1); });
    second = Ut::AddBufferResizeObjectUp(&o, {1, 1}, 0, [&] { order.push_back(2); });
    // The last record runs first; its callback drops the first record and starts another.
    Ut::AddBufferResizeObjectUp(&o, {1, 1}, 0, [&] {
        order.push_back(3);
        // This record is still waiting in the same pass, so its 2 must never reach the order.
        Ut::RemoveBuffer(second);
        Ut::AddBufferResizeObjectUp(&o, {1, 1}, 0, [&] { order.push_back(4); });
    });
    Frame();
    // The effect started inside the callback is not run in this pass; its 4 comes with the next
    // frame.
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{3, 1, 4}));
}

TEST_F(ProcessorBuffersTest, ListGrowsPastItsCapacityAndStaleHandlesNameNothing) {
    BufferList<BufferGoRotation> list;
    EXPECT_EQ(list.capacity(), 100u);
    std::vector<BufferHandle> handles;
    // Each record's speed is its own number, so a lookup after the list has grown shows whether
    // the handle still finds the right record.
    for (int i = 0; i < 150; ++i) handles.push_back(list.Add({0, float(i), {}}));
    EXPECT_GE(list.capacity(), 150u);
    EXPECT_TRUE(list.Remove(handles[3]));
    BufferHandle reused = list.Add({0, 999, {}});
    // The freed slot is used again, yet the old handle finds nothing, so a handle has to hold more
    // than its slot.
    EXPECT_EQ(reused.slot, handles[3].slot);
    EXPECT_EQ(list.Get(handles[3]), nullptr);
    EXPECT_EQ(list.Get(reused)->speedRotation, 999);
    EXPECT_EQ(list.Get(handles[149])->speedRotation, 149);
}

TEST_F(ProcessorBuffersTest, NewLevelStartsWithEmptyListsAndOldHandlesDoNothing) {
    engine::SceneObject& o = Object();
    BufferHandle old = Ut::AddBufferGoRotation(&o, 90);
    w.clear();
    EXPECT_EQ(ProcessorBuffers::Use, nullptr);
    // Without a processor there is no list to add to, and the call answers with an empty handle.
    EXPECT_TRUE(Ut::AddBufferGoRotation(&o, 90).isNone());
    w.addProcessor<ProcessorBuffers>();
    BufferHandle fresh = Ut::AddBufferGoRotation(&o, 90);
    // The old handle must not remove the new spin, although each was the first record of its own
    // list.
    EXPECT_FALSE(Ut::RemoveBuffer(old));
    EXPECT_EQ(ProcessorBuffers::Use->bufferGoRotation.size(), 1u);
    EXPECT_TRUE(Ut::RemoveBuffer(fresh));
}

} // namespace
