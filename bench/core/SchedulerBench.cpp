// Per-frame cost of the behaviour scheduler and of the routine pass.
#include <benchmark/benchmark.h>

#include "core/ComponentAI.h"
#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/ProcessorAI.h"
#include "core/UtilsProcessor.h"

namespace {

constexpr int kEntities = 1000;
// 1000 entities × 16 behaviours make 16,000 records for one scheduler pass.
constexpr int kBehaviours = 16;

// Never finishes, so a trigger made from it stays running and gives the scheduler nothing to
// restart.
ecs::Routine WaitForever(ecs::Entity, TypeEnumAI) {
    for (;;) co_await ecs::NextFrame{};
}

// The common shape of the game's triggers: look, wait a frame, end; restarted while idle.
ecs::Routine LookAndEnd(ecs::Entity, TypeEnumAI) { co_await ecs::NextFrame{}; }

ecs::Routine Work(ecs::Entity, ecs::Entity, TypeEnumAI) { co_await ecs::NextFrame{}; }

// Rebuilds the global world with one scheduler and entities whose behaviours all share the given
// trigger. The returned scheduler belongs to that world, so callers use it before they clear the
// world.
ProcessorAI& Level(TriggerFactory trigger) {
    ecs::World& w = GameWorld();
    w.clear();
    ProcessorAI::onWorkStarter = true;
    ProcessorAI& ai = w.addProcessor<ProcessorAI>();
    for (int i = 0; i < kEntities; ++i) {
        ecs::Entity e = w.create();
        ComponentAI& c = w.add<ComponentAI>(e);
        for (int b = 0; b < kBehaviours; ++b) {
            Behaviour beh;
            // The names run from 21 to 36, so each of an entity's 16 records has its own.
            beh.name = TypeEnumAI(21 + b);
            beh.trigger = trigger;
            beh.behaviour = Work;
            UtilsProcessor::AddBehaviour(c, std::move(beh));
        }
    }
    FrameLoop loop(w);
    // Three untimed frames get the triggers going, so start-up work stays out of the measurement.
    for (int i = 0; i < 3; ++i) loop.RunFrame(1.0f / 60);
    return ai;
}

// The scheduler's pass alone: every record idle, every trigger already running.
void BM_SchedulerPass_IdleTriggersRunning(benchmark::State& state) {
    ProcessorAI& ai = Level(WaitForever);
    // Steps the scheduler directly instead of through a FrameLoop, so the rest of a frame is not
    // timed.
    for (auto _ : state) ai.step(1.0f / 60);
    state.counters["entities"] = kEntities;
    GameWorld().clear();
}
BENCHMARK(BM_SchedulerPass_IdleTriggersRunning)->Unit(benchmark::kMicrosecond);

// A whole frame where 16 000 triggers end and are restarted every other frame (frames pooled).
void BM_Frame_TriggersRestarting(benchmark::State& state) {
    Level(LookAndEnd);
    FrameLoop loop(GameWorld());
    for (auto _ : state) loop.RunFrame(1.0f / 60);
    GameWorld().clear();
}
BENCHMARK(BM_Frame_TriggersRestarting)->Unit(benchmark::kMicrosecond);

ecs::Routine WaitLong() {
    // 1e9 seconds at 1/60 s a frame is 6e10 frames, so no wait runs out during a measurement.
    for (;;) co_await ecs::WaitSeconds{1e9};
}

ecs::Routine WaitFrames() {
    for (;;) co_await ecs::NextFrame{};
}

// Keeps a reference to the flag while suspended, so the flag must outlive the routine.
ecs::Routine WaitCondition(const bool& flag) {
    co_await ecs::WaitUntil{[&flag] { return flag; }};
}

constexpr int kRoutines = 10000;

template <class Make>
void RoutinePass(benchmark::State& state, Make make) {
    ecs::World& w = GameWorld();
    w.clear();
    for (int i = 0; i < kRoutines; ++i) w.run(make());
    // One pass is made before timing, so its one-off costs do not count.
    w.beginFrame(1.0f / 60);
    w.routinePass();
    for (auto _ : state) {
        w.beginFrame(1.0f / 60);
        w.routinePass();
    }
    // Read before clear() empties the world; a figure of 10,000 shows that none of the routines
    // ended.
    state.counters["routines"] = double(w.routines().runningCount());
    w.clear();
}

void BM_RoutinePass_WaitingSeconds(benchmark::State& state) { RoutinePass(state, WaitLong); }
BENCHMARK(BM_RoutinePass_WaitingSeconds)->Unit(benchmark::kMicrosecond);

void BM_RoutinePass_WaitingFrames(benchmark::State& state) { RoutinePass(state, WaitFrames); }
BENCHMARK(BM_RoutinePass_WaitingFrames)->Unit(benchmark::kMicrosecond);

void BM_RoutinePass_WaitingCondition(benchmark::State& state) {
    // Static, so the lambda can name it without a capture and the routines' references stay valid.
    // Nothing sets it, so the condition stays false.
    static bool never = false;
    RoutinePass(state, [] { return WaitCondition(never); });
}
BENCHMARK(BM_RoutinePass_WaitingCondition)->Unit(benchmark::kMicrosecond);

} // namespace
