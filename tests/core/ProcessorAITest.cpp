/*
 * Drives the behaviour scheduler frame by frame and checks which record of an actor's list is
 * active, how far each record has got and which routines run. Tests request behaviours by name
 * through EnableBeh, advance some frames and read the component directly. Script is the shared
 * state: behaviour routines count their starts in it and wait for its finish flags, so the test
 * decides when one ends. A record's index is its rank, which makes the order of the AddBehaviour
 * calls part of each test. Routines run after the scheduler within a frame, so what a routine does
 * is seen by the scheduler one frame later.
 */
#include <map>

#include "core/ComponentAI.h"
#include "core/UtilsProcessor.h"
#include "tests/core/LevelFixture.h"

namespace {

using T = TypeEnumAI;
using namespace UtilsProcessor;

// Actor adds them in this order, so they hold the ranks 0, 1 and 2.
constexpr T a = T::AI_canUse, b = T::AI_WorkDefault, c = T::AI_Wander;

// Behaviours whose routines run until the test lets them finish, and triggers that only wait
// (the tests fire behaviours themselves).
struct Script {
    // Set by the test and cleared by the routine that ends on it, so one flag ends one run.
    std::map<T, bool> finish;
    std::map<T, int> starts;
    // The other entity handed to the latest start of each behaviour.
    std::map<T, ecs::Entity> others;
};

// The result has a killBehaviour only when interruptible; for other records one is filled in when
// the actor joins the scheduler.
Behaviour Make(Script& s, T name, bool trigger = true, bool interruptible = false) {
    Behaviour beh;
    beh.name = name;
    if (trigger)
        beh.trigger = [](ecs::Entity, T) -> ecs::Routine {
            // Never ends by itself, so a trigger that is no longer running was stopped by the
            // scheduler.
            for (;;) co_await ecs::NextFrame{};
        };
    // The script is held by reference; it is a fixture member and outlives the routines, because
    // TearDown clears the world before members are destroyed.
    beh.behaviour = [&s](ecs::Entity, ecs::Entity other, T n) -> ecs::Routine {
        ++s.starts[n];
        s.others[n] = other;
        while (!s.finish[n]) co_await ecs::NextFrame{};
        // Without this reset the next start of the same behaviour would end at once.
        s.finish[n] = false;
    };
    if (interruptible)
        beh.killBehaviour = [](ecs::Entity e, T) {
            // Stops the working behaviour and answers true, which lets a higher request take over
            // in the same pass.
            StopThisBeh(e);
            return true;
        };
    return beh;
}

class ProcessorAITest : public LevelFixture {
protected:
    // [a, b, c] plus the pause pair, joined to the scheduler.
    ecs::Entity Actor(bool bInterruptible = false) {
        ecs::Entity e = w.create();
        ComponentAI& cAI = w.add<ComponentAI>(e);
        AddBehaviour(cAI, Make(s, a));
        AddBehaviour(cAI, Make(s, b, true, bInterruptible));
        AddBehaviour(cAI, Make(s, c));
        // The actor joins during this frame; only then does its list hold the pause pair and have
        // five records.
        Frame();
        return e;
    }
    ComponentAI& AI(ecs::Entity e) { return *w.get<ComponentAI>(e); }
    // The name has to be in the list, since a lookup that fails gives -1, which is no valid index.
    // The values read as 0 idle, 1 fired, 2 chosen and 3 started.
    int Step(ecs::Entity e, T name) { return int(AI(e).arrBeh[std::size_t(GetNumBehaviour(e, name))].stepBeh); }
    void Work(ecs::Entity e, T name) {
        EnableBeh(e, name);
        // One frame chooses the fired record and the next starts it. A failed ASSERT leaves only
        // this helper, not the calling test.
        Frames(2);
        ASSERT_TRUE(IsRunningBehaviour(e, name));
    }
    void Finish(T name) {
        s.finish[name] = true;
        // The routine sees its flag at the end of this frame, after the scheduler's scan, so one
        // more frame is needed before the record counts as ended.
        Frame();
    }

    Script s;
};

TEST_F(ProcessorAITest, JoiningAppendsThePausePairAsTheHighestRanks) {
    ecs::Entity e = Actor();
    const auto& list = AI(e).arrBeh;
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3].name, T::AI_OnPause);
    EXPECT_EQ(list[4].name, T::AI_OnRestart);
    // Actor's records were made without a predicate here, so joining has to have supplied one.
    for (const Behaviour& beh : list) EXPECT_TRUE(bool(beh.killBehaviour));
    EXPECT_EQ(AI(e).indexActiveBeh, 0);
    // Idle records with triggers got them started in the same frame.
    EXPECT_TRUE(w.isRunning(list[0].handleTrigger));
    EXPECT_TRUE(w.isRunning(list[2].handleTrigger));
}

TEST_F(ProcessorAITest, AFiredBehaviourIsChosenThenStartedAtTheNextPass) {
    ecs::Entity e = Actor();
    EnableBeh(e, a); // index 0 while nothing is active: accepted
    EXPECT_EQ(Step(e, a), 1);
    Frame();
    EXPECT_EQ(Step(e, a), 2);
    // Being chosen does not run anything yet; the routine is created in the following pass.
    EXPECT_EQ(s.starts[a], 0);
    Frame();
    EXPECT_EQ(Step(e, a), 3);
    EXPECT_EQ(s.starts[a], 1); // first step in the routine pass of the same frame
    Frame();
    EXPECT_EQ(AI(e).previousBehWork, a); // seen working
    Finish(a);
    Frame();
    EXPECT_EQ(Step(e, a), 0);
    EXPECT_EQ(AI(e).indexActiveBeh, 0);
}

TEST_F(ProcessorAITest, ATriggerThatFiresItsOwnNameStartsTheBehaviourTwoFramesLater) {
    ecs::Entity e = w.create();
    ComponentAI& cAI = w.add<ComponentAI>(e);
    Behaviour beh = Make(s, a, false);
    int triggerRuns = 0;
    beh.trigger = [&triggerRuns](ecs::Entity self, T name) -> ecs::Routine {
        // Counts one run for each idle period: the final value of 2 shows that the trigger was not
        // started again while its behaviour was fired or working.
        ++triggerRuns;
        EnableBeh(self, name);
        co_await ecs::NextFrame{};
    };
    AddBehaviour(cAI, std::move(beh));
    Frame(); // joins, the trigger starts and fires in the routine pass
    EXPECT_EQ(Step(e, a), 1);
    Frame(); // chosen
    EXPECT_EQ(Step(e, a), 2);
    Frame(); // started
    EXPECT_EQ(s.starts[a], 1);
    Finish(a);
    Frames(2); // ended, idle again: the trigger runs anew
    EXPECT_EQ(triggerRuns, 2);
}

TEST_F(ProcessorAITest, HigherRequestWaitsForTheActiveOneUnlessItMayBeInterrupted) {
    for (bool interruptible : {false, true}) {
        SCOPED_TRACE(interruptible);
        // Gives each round a fresh world inside one test; the script is reset too, so no start
        // count or flag carries over.
        TearDown();
        SetUp();
        s = {};
        ecs::Entity e = Actor(interruptible);
        Work(e, b);
        EnableBeh(e, a);
        EXPECT_EQ(Step(e, a), 0) << "a ranks below the working b: dropped";
        EnableBeh(e, c);
        EXPECT_EQ(Step(e, c), 1);
        Frame();
        EXPECT_FALSE(w.isRunning(AI(e).arrBeh[0].handleTrigger)) << "a's trigger is stopped";
        if (interruptible) {
            // The predicate stops b in the pass that looks at the request, so c is already chosen
            // and starts one frame later.
            EXPECT_FALSE(IsRunningBehaviour(e, b));
            EXPECT_EQ(AI(e).indexActiveBeh, 2);
            Frame();
            EXPECT_TRUE(IsRunningBehaviour(e, c));
        } else {
            // However many frames pass, c stays fired while b works; the request is kept, not
            // dropped.
            Frames(3);
            EXPECT_TRUE(IsRunningBehaviour(e, b));
            EXPECT_EQ(Step(e, c), 1);
            Finish(b);
            // The first frame sees that b ended and chooses c, the second starts it.
            Frames(2);
            EXPECT_TRUE(IsRunningBehaviour(e, c));
        }
    }
}

TEST_F(ProcessorAITest, RequestForTheWorkingRecordIsDroppedAndAcceptedOnceItEnded) {
    ecs::Entity e = Actor();
    Work(e, b);
    EnableBeh(e, b);
    // An accepted request would have set the step back to 1.
    EXPECT_EQ(Step(e, b), 3);
    Finish(b);
    Frame();
    EXPECT_EQ(AI(e).indexActiveBeh, 0);
    EnableBeh(e, b); // index 1 above the active 0
    EXPECT_EQ(Step(e, b), 1);
    Frames(2);
    // Two starts and not three: the request made while b was working was not stored for later.
    EXPECT_EQ(s.starts[b], 2);
}

TEST_F(ProcessorAITest, PauseWaitsForTheWorkerThenOnlyRestartTakesOver) {
    for (bool interruptible : {false, true}) {
        SCOPED_TRACE(interruptible);
        TearDown();
        SetUp();
        s = {};
        ecs::Entity e = Actor(interruptible);
        Work(e, b);
        EnableBeh(e, T::AI_OnPause);
        // Enough to choose and start the pause if b gives way; otherwise the pause is still
        // waiting for b.
        Frames(2);
        EXPECT_EQ(IsRunningBehaviour(e, T::AI_OnPause), interruptible);
        if (!interruptible) {
            Finish(b);
            Frames(2);
            EXPECT_TRUE(IsRunningBehaviour(e, T::AI_OnPause));
        }
        EnableBeh(e, c);
        // Rank 2 lies below the active pause at rank 3; only the restart at rank 4 is above it.
        EXPECT_EQ(Step(e, c), 0) << "dropped while paused";
        Frames(3);
        EXPECT_FALSE(w.isRunning(AI(e).arrBeh[0].handleTrigger)) << "triggers stay off while paused";

        EnableBeh(e, T::AI_OnRestart);
        Frame(); // the pause's predicate stops it; restart chosen
        Frame(); // restart starts and waits one frame
        Frame(); // restart ends in the routine pass
        // The restart ended after this frame's scan, so the scheduler still takes it as active and
        // keeps the triggers off.
        EXPECT_FALSE(w.isRunning(AI(e).arrBeh[0].handleTrigger));
        Frame(); // the scan sees it ended: active index back to 0, every trigger starts again
        EXPECT_EQ(AI(e).indexActiveBeh, 0);
        EXPECT_TRUE(w.isRunning(AI(e).arrBeh[0].handleTrigger));
        EXPECT_TRUE(w.isRunning(AI(e).arrBeh[2].handleTrigger));
    }
}

TEST_F(ProcessorAITest, AllZeroOtherEntityKeepsTheEarlierOne) {
    ecs::Entity e = Actor();
    ecs::Entity other = w.create();
    EnableBeh(e, a, other);
    Frames(2);
    Finish(a);
    Frame();
    // Names no other entity, so the second start receives the one stored by the first request.
    EnableBeh(e, a);
    Frames(2);
    EXPECT_EQ(s.starts[a], 2);
    EXPECT_EQ(s.others[a], other);
}

TEST_F(ProcessorAITest, DuplicateNamesMakeTheFirstRecordActive) {
    ecs::Entity e = w.create();
    ComponentAI& cAI = w.add<ComponentAI>(e);
    AddBehaviour(cAI, Make(s, a));
    AddBehaviour(cAI, Make(s, b, false));
    AddBehaviour(cAI, Make(s, b, false));
    Frame();
    AI(e).arrBeh[2].stepBeh = StepBeh::Fired; // the second b, as a trigger elsewhere might leave it
    Frame();
    // Record 2 was the one fired, but the active index is that of the first record with the same
    // name.
    EXPECT_EQ(AI(e).indexActiveBeh, 1);
}

TEST_F(ProcessorAITest, AfterDeathNothingRunsAgain) {
    ecs::Entity e = w.create();
    ComponentAI& cAI = w.add<ComponentAI>(e);
    AddBehaviour(cAI, Make(s, a));
    AddBehaviour(cAI, Make(s, T::AI_Death, false));
    Frame();
    Work(e, T::AI_Death);
    Finish(T::AI_Death);
    Frame();
    // The list has four records, so 4 is one past the last index and no record ranks above it.
    EXPECT_EQ(AI(e).indexActiveBeh, 4);
    EnableBeh(e, T::AI_OnPause);
    EnableBeh(e, a);
    Frames(5);
    EXPECT_FALSE(w.isRunning(AI(e).arrBeh[0].handleTrigger));
    EXPECT_EQ(AI(e).arrBeh[3].stepBeh, StepBeh::Idle);
}

TEST_F(ProcessorAITest, StaleHandleNeverTouchesTheEntityReusingItsId) {
    ecs::Entity old = Actor();
    w.release(old);
    Frame();
    ecs::Entity fresh = Actor();
    // The test means something only if the id really is reused; the two handles must then differ
    // in more than the id.
    ASSERT_EQ(fresh.id, old.id);
    EnableBeh(old, a, w.create(), [] {});
    AIStart(old);
    StopThisBeh(old);
    EXPECT_EQ(Step(fresh, a), 0);
    EXPECT_FALSE(bool(AI(fresh).callbackIsLoaded));
    EXPECT_EQ(GetNumBehaviour(old, a), -1);
}

TEST_F(ProcessorAITest, LeavingTheGroupStopsEveryRoutine) {
    ecs::Entity e = Actor();
    Work(e, b);
    // A copy, not a reference, because the handles are checked after the component has been
    // removed.
    auto list = AI(e).arrBeh;
    w.remove<ComponentAI>(e);
    Frame();
    EXPECT_FALSE(w.isRunning(list[1].handleBehaviour));
    EXPECT_FALSE(w.isRunning(list[0].handleTrigger));
    EXPECT_FALSE(w.isRunning(list[2].handleTrigger));
}

TEST_F(ProcessorAITest, NothingHappensBeforeTheLevelStartOrWhileTheStarterRuns) {
    ProcessorAI::onWorkStarter = false;
    ecs::Entity e = Actor();
    // The actor has joined, but while the gate is closed no trigger is started for it.
    EXPECT_FALSE(w.isRunning(AI(e).arrBeh[0].handleTrigger));
    ProcessorAI::onWorkStarter = true;
    // A starter routine that still runs holds back the whole entity, even with the gate open.
    AI(e).handleStarter = w.run([]() -> ecs::Routine { co_return; }());
    Frame(); // the starter ends in the routine pass, after the scheduler skipped the entity
    EXPECT_FALSE(w.isRunning(AI(e).arrBeh[0].handleTrigger));
    Frame();
    EXPECT_TRUE(w.isRunning(AI(e).arrBeh[0].handleTrigger));
}

TEST_F(ProcessorAITest, AIStartMakesTheLastRecordActiveAtOnce) {
    ecs::Entity e = w.create();
    ComponentAI& cAI = w.add<ComponentAI>(e);
    AddBehaviour(cAI, Make(s, a));
    AddBehaviour(cAI, Make(s, b, false));
    AIStart(e);
    // No frame has run, so the pause pair is not in the list yet and b, at index 1, is the last
    // record.
    EXPECT_EQ(AI(e).indexActiveBeh, 1);
    // It goes straight to chosen without having been fired.
    EXPECT_EQ(Step(e, b), 2);
}

TEST_F(ProcessorAITest, FirstCallbackIsKeptAndContinueIsOneShot) {
    ecs::Entity e = Actor();
    int which = 0;
    EnableBeh(e, a, ecs::kNoEntity, [&] { which = 1; });
    EnableBeh(e, a, ecs::kNoEntity, [&] { which = 2; });
    AI(e).callbackIsLoaded();
    EXPECT_EQ(which, 1);
    AI(e).continue_ = true;
    EXPECT_TRUE(AI(e).Continue());
    // The first call returned the flag and cleared it.
    EXPECT_FALSE(AI(e).Continue());
    // No frame has run since the requests, so no behaviour has been seen working.
    EXPECT_TRUE(CheckTagLastBehWork(e, T::none));
}

TEST_F(ProcessorAITest, AutoRestartFiresAndEndsAfterOneFrame) {
    ecs::Entity e = Actor();
    ecs::RoutineHandle h = w.run(AutoRestartBehaviour(e, c));
    Frame();
    // The routine fires c after this frame's scan, so c is fired but not chosen yet.
    EXPECT_EQ(Step(e, c), 1);
    EXPECT_TRUE(w.isRunning(h));
    Frame();
    EXPECT_FALSE(w.isRunning(h));
}

} // namespace
