/*
 * Measures in which frame the Wait routines let their caller go on and in which frame TimerSafe
 * callbacks run, in a live world stepped by 0.1 s. The world's frame counter keeps running from
 * case to case, so each case notes its start and compares the difference.
 */
#include <functional>

#include "core/TimerSafe.h"
#include "core/Wait.h"
#include "tests/core/LevelFixture.h"

namespace {

// Frames of 0.1 s; `at` is the frame in whose routine pass the awaited routine let its caller go.
class WaitTest : public LevelFixture {
protected:
    uint64_t FrameWhenDone(std::function<ecs::Routine()> make) {
        uint64_t at = 0;
        // Both are passed as parameters because the coroutine keeps its parameters, while captures
        // would die with this temporary lambda.
        w.run([](std::function<ecs::Routine()> make, uint64_t& at) -> ecs::Routine {
            co_await make();
            at = GameWorld().time().frame;
        }(std::move(make), at));
        // A routine still waiting after 20 frames leaves `at` at 0, which matches no expected
        // count.
        for (int i = 0; i < 20 && at == 0; ++i) Frame(0.1f);
        return at;
    }
};

TEST_F(WaitTest, AddTestsAtOnceThenOncePerFrame) {
    struct Case {
        int trueOnCall;
        uint64_t frame;
    } cases[] = {{1, 1}, {3, 3}};
    for (auto [trueOnCall, frame] : cases) {
        int calls = 0;
        uint64_t start = w.time().frame;
        auto cond = [&calls, n = trueOnCall] { return ++calls >= n; };
        EXPECT_EQ(FrameWhenDone([&] { return Wait::Add(cond); }) - start, frame) << trueOnCall;
    }
}

TEST_F(WaitTest, AddFixedEndsOnTimeOutOrCondition) {
    struct Case {
        float timer;
        int trueAtFrame; // 0: never
        uint64_t frames;
    } cases[] = {{0.25f, 0, 4}, {0.0f, 0, 1}, {-1.0f, 0, 1}, {10.0f, 2, 2}};
    for (const Case& c : cases) {
        uint64_t start = w.time().frame;
        auto cond = [&, t = c.trueAtFrame] { return t != 0 && GameWorld().time().frame - start >= uint64_t(t); };
        EXPECT_EQ(FrameWhenDone([&] { return Wait::AddFixed(c.timer, cond); }) - start, c.frames) << c.timer;
    }
}

TEST_F(WaitTest, AddFrameSkipWaitsThatManyFrames) {
    // A skip of n lets go in frame n + 1, and a negative skip counts as 0.
    for (auto [skip, frames] : {std::pair{-2, 1}, {0, 1}, {1, 2}, {3, 4}}) {
        uint64_t start = w.time().frame;
        EXPECT_EQ(FrameWhenDone([skip = skip] { return Wait::AddFrameSkip(skip); }) - start, uint64_t(frames)) << skip;
    }
}

TEST_F(WaitTest, TimerSafeCallsInTheRightStep) {
    struct Case {
        float time;
        uint64_t frame;
    } cases[] = {{0.0f, 2}, {-1.0f, 1}, {0.1f, 1}, {0.25f, 3}};
    for (auto [time, frame] : cases) {
        uint64_t start = w.time().frame, at = 0;
        ecs::RoutineHandle h = TimerSafe::Add(time, [&] { at = GameWorld().time().frame; });
        for (int i = 0; i < 5; ++i) Frame(0.1f);
        // A time of exactly 0 fires one frame later than -1 or 0.1.
        EXPECT_EQ(at - start, frame) << time;
        EXPECT_FALSE(w.isRunning(h));
    }
    bool called = false;
    // Stopped before a frame runs, so the callback must stay uncalled.
    w.stop(TimerSafe::AddFrameSkip([&] { called = true; }));
    Frames(3);
    EXPECT_FALSE(called);
}

} // namespace
