/*
 * Runs an action later through a coroutine handed to the game world, which steps it until the
 * action has been called.
 */
#include "core/TimerSafe.h"

#include "core/GameWorld.h"

namespace TimerSafe {
namespace {

ecs::Routine Countdown(float time, std::function<void()> action) {
    if (time == 0) {
        co_await ecs::NextFrame{};
    } else if (time > 0) {
        for (;;) {
            // The current delta is taken off before the test: a time of 0.05 with deltas of 0.02
            // calls in the third step.
            time -= GameWorld().time().delta;
            if (time <= 0) break;
            co_await ecs::NextFrame{};
        }
    }
    if (action) action();
}

} // namespace

ecs::RoutineHandle Add(float time, std::function<void()> action) {
    return GameWorld().run(Countdown(time, std::move(action)));
}

ecs::RoutineHandle AddFrameSkip(std::function<void()> action) { return Add(0, std::move(action)); }

} // namespace TimerSafe
