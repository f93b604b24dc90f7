/*
 * Covers coroutine routines driven by the world: start order, waits, nesting, stopping and delayed
 * calls. World::run only registers a routine; its body first executes in a routine pass, which
 * steps the newest routine first. Each frame sets the time before that pass, so waits are judged
 * against the new time. The coroutines append to a log owned by the test, and comparing it shows
 * both the order and the frame in which something ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ecs/World.h"

namespace {

using Log = std::vector<std::string>;

// One frame as the game runs it, without processors: time, then the routine pass.
void Frame(ecs::World& w, float dt = 0.1f) {
    w.beginFrame(dt);
    w.routinePass();
}

// The name is taken by value because the body runs after the call has returned: a reference to the
// temporary string would dangle by the first step. The log is a reference, so it must outlive the
// routine's last step.
ecs::Routine Steps(Log& log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log.push_back(name + std::to_string(i));
        co_await ecs::NextFrame{};
    }
    log.push_back(name + "end");
}

TEST(Routines, MostRecentlyStartedStepsFirst) {
    ecs::World w;
    Log log;
    w.run(Steps(log, "a", 1));
    w.run(Steps(log, "b", 1));
    Frame(w);
    Frame(w);
    EXPECT_EQ(log, (Log{"b0", "a0", "bend", "aend"}));
}

ecs::Routine Starter(ecs::World& w, Log& log) {
    log.push_back("starter");
    // With 0 frames the inner routine would log its end on its first step, so the log shows
    // exactly when that step comes: not in this pass, and ahead of its starter in the next.
    w.run(Steps(log, "inner", 0));
    co_await ecs::NextFrame{};
    log.push_back("starter end");
}

TEST(Routines, OneStartedDuringThePassStepsFirstInTheNextFrame) {
    ecs::World w;
    Log log;
    w.run(Starter(w, log));
    Frame(w);
    EXPECT_EQ(log, (Log{"starter"}));
    Frame(w);
    EXPECT_EQ(log, (Log{"starter", "innerend", "starter end"}));
}

ecs::Routine Waiter(ecs::World& w, Log& log, ecs::RoutineHandle other) {
    co_await ecs::WaitRoutine{other};
    log.push_back("other ended at " + std::to_string(w.time().frame));
}

ecs::Routine Seconds(ecs::World& w, Log& log, double s) {
    co_await ecs::WaitSeconds{s};
    log.push_back("woke at " + std::to_string(w.time().frame));
}

TEST(Routines, WaitsForSecondsOfScaledTime) {
    struct Case {
        double seconds;
        float scale;
        std::string woke;
    } cases[] = {
        {0.0, 1, "woke at 2"},  // never within the same frame
        {0.25, 1, "woke at 4"}, // 0.1 s frames: at t = 0.4
        {0.25, 0.5f, "woke at 6"},
    };
    // The routine begins waiting in frame 1. At half scale a frame adds 0.05 s, so 0.25 s takes
    // five more frames and it wakes in frame 6; at full scale three more frames are needed, giving
    // frame 4.
    for (const auto& c : cases) {
        ecs::World w;
        w.setTimeScale(c.scale);
        Log log;
        w.beginFrame(0.1f);
        w.run(Seconds(w, log, c.seconds));
        w.routinePass();
        for (int i = 0; i < 10; ++i) Frame(w);
        EXPECT_EQ(log, (Log{c.woke})) << c.seconds << " " << c.scale;
    }
}

TEST(Routines, WaitsForAnotherRoutineAndForAConditon) {
    ecs::World w;
    Log log;
    ecs::RoutineHandle a = w.run(Steps(log, "a", 2));
    w.run(Waiter(w, log, a));
    bool go = false;
    // The log and flag are passed as parameters and not captured, because the lambda object is
    // destroyed at the end of this statement while its coroutine goes on. Captures would be read
    // from a dead object.
    w.run([](Log& log, bool& go) -> ecs::Routine {
        co_await ecs::WaitUntil{[&go] { return go; }};
        log.push_back("go");
    }(log, go));
    for (int i = 0; i < 4; ++i) {
        w.beginFrame(0.1f);
        // Set after the frame's time but before its routine pass, so the condition is met in this
        // same third frame. That routine is the newest, hence "go" comes before "aend".
        if (i == 2) go = true;
        w.routinePass();
    }
    // The waiter started after `a`, so it runs first and notices a's end one frame later.
    EXPECT_EQ(log, (Log{"a0", "a1", "go", "aend", "other ended at 4"}));
}

ecs::Routine Child(Log& log, int frames) {
    log.push_back("child start");
    for (int i = 0; i < frames; ++i) co_await ecs::NextFrame{};
    log.push_back("child end");
}

ecs::Routine Parent(Log& log, int frames) {
    log.push_back("parent start");
    co_await Child(log, frames);
    log.push_back("parent resumes");
    co_await Child(log, 0);
    log.push_back("parent end");
}

// Each inner list is what one frame logs, and an empty one is a frame spent waiting. A child's end
// resumes the parent in the same step, so a child that never waits costs no frame: with 0 frames
// the whole chain finishes in the first.
TEST(Routines, AwaitingARoutineRunsItInline) {
    struct Case {
        int frames;
        std::vector<Log> perFrame;
    } cases[] = {
        {0, {{"parent start", "child start", "child end", "parent resumes", "child start", "child end", "parent end"}}},
        {2,
         {{"parent start", "child start"},
          {},
          {"child end", "parent resumes", "child start", "child end", "parent end"}}},
    };
    for (const auto& c : cases) {
        ecs::World w;
        Log log;
        ecs::RoutineHandle h = w.run(Parent(log, c.frames));
        for (const Log& expected : c.perFrame) {
            log.clear();
            Frame(w);
            EXPECT_EQ(log, expected) << c.frames;
        }
        EXPECT_FALSE(w.isRunning(h));
    }
}

// Lives inside a coroutine's frame, so its destructor shows that the frame was really destroyed
// and not merely no longer stepped.
struct Flag {
    bool& destroyed;
    ~Flag() { destroyed = true; }
};

ecs::Routine Forever(bool& destroyed) {
    Flag f{destroyed};
    for (;;) co_await ecs::NextFrame{};
}

ecs::Routine ParentOfForever(bool& destroyed) { co_await Forever(destroyed); }

TEST(Routines, StopDestroysTheWholeStackAndOldHandlesStayDead) {
    ecs::World w;
    bool destroyed = false;
    ecs::RoutineHandle h = w.run(ParentOfForever(destroyed));
    // The body has to start before the stop, or the Flag would not exist yet and its destruction
    // could not be observed. The Flag sits in the awaited child, so stopping the parent must take
    // the child down too.
    Frame(w);
    EXPECT_TRUE(w.isRunning(h));
    w.stop(h);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(w.isRunning(h));
    Log log;
    ecs::RoutineHandle next = w.run(Steps(log, "n", 3)); // reuses the slot
    EXPECT_EQ(next.slot, h.slot);
    // The old handle names the same slot as the new routine, yet stopping through it must leave
    // that routine running.
    w.stop(h);
    EXPECT_TRUE(w.isRunning(next));
    EXPECT_FALSE(w.isRunning(ecs::RoutineHandle{}));
}

// The handle is taken by reference because run returns it only after this coroutine object has
// been made. The body first runs in the pass, when self has been assigned.
ecs::Routine StopsItself(ecs::World& w, ecs::RoutineHandle& self, Log& log) {
    log.push_back("before");
    w.stop(self);
    log.push_back("runs on to its wait");
    co_await ecs::NextFrame{};
    log.push_back("never");
}

TEST(Routines, ARoutineStoppingItselfEndsAtItsNextWait) {
    ecs::World w;
    Log log;
    ecs::RoutineHandle self;
    self = w.run(StopsItself(w, self, log));
    Frame(w);
    EXPECT_FALSE(w.isRunning(self));
    Frame(w);
    EXPECT_EQ(log, (Log{"before", "runs on to its wait"}));
}

TEST(Routines, RoutinesTiedToAnEntityStopWhenItIsReleased) {
    ecs::World w;
    bool destroyed = false;
    ecs::Entity e = w.create();
    ecs::RoutineHandle tied = w.run(Forever(destroyed), e);
    bool other = false;
    ecs::RoutineHandle free = w.run(Forever(other));
    Frame(w);
    // No structural pass is needed: the release itself destroys the tied routine, while the untied
    // one lasts until clear.
    w.release(e);
    EXPECT_FALSE(w.isRunning(tied));
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(w.isRunning(free));
    w.clear();
    EXPECT_FALSE(w.isRunning(free));
    EXPECT_TRUE(other);
}

TEST(Routines, DelayedCallUsesScaledTime) {
    ecs::World w;
    w.setTimeScale(0.5f);
    int calls = 0;
    w.delay(0.2, [&] { ++calls; });
    for (int i = 0; i < 3; ++i) Frame(w);
    EXPECT_EQ(calls, 0); // 0.15 s of scaled time since the call
    Frame(w);
    EXPECT_EQ(calls, 1);
    // Stopped before its time. The five frames that follow give 0.25 s of scaled time, well beyond
    // the 0.1 s delay, so an unstopped call would have raised the count to 2.
    ecs::RoutineHandle h = w.delay(0.1, [&] { ++calls; });
    w.stop(h);
    for (int i = 0; i < 5; ++i) Frame(w);
    EXPECT_EQ(calls, 1);
}

} // namespace
