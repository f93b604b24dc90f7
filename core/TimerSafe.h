#pragma once

#include <functional>

#include "platform/ecs/Routine.h"

// Delayed actions counted down in frame time by a routine (stop the handle to cancel).
namespace TimerSafe {

// time 0: waits one frame first; positive: takes the frame delta off each step and calls in the
// first step in which the remainder is no longer positive; negative: calls in the first step.
ecs::RoutineHandle Add(float time, std::function<void()> action);
ecs::RoutineHandle AddFrameSkip(std::function<void()> action);

} // namespace TimerSafe
