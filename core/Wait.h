#pragma once

#include <functional>

#include "platform/ecs/Routine.h"

// Small waiting routines that behaviour routines are written with. Await them inline
// (`co_await Wait::Add(cond);`) or run them and keep the handle.
namespace Wait {

// Ends at the first frame in which func() is true; tests at once, then once per frame.
ecs::Routine Add(std::function<bool()> func);
// Ends when `timer` is no longer positive or func() is true; otherwise takes the frame delta
// off the timer and waits a frame: a condition wait with a time-out.
ecs::Routine AddFixed(float timer, std::function<bool()> func);
// Waits `frame` frames (none when frame <= 0).
ecs::Routine AddFrameSkip(int frame);

} // namespace Wait
