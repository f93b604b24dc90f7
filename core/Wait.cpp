/*
 * Routines that suspend frame by frame until a condition, a time limit or a frame count is met.
 */
#include "core/Wait.h"

#include "core/GameWorld.h"

namespace Wait {

ecs::Routine Add(std::function<bool()> func) {
    while (!func()) co_await ecs::NextFrame{};
}

ecs::Routine AddFixed(float timer, std::function<bool()> func) {
    // The timer is tested first, so func is not called once the time has run out.
    while (timer > 0 && !func()) {
        timer -= GameWorld().time().delta;
        co_await ecs::NextFrame{};
    }
}

ecs::Routine AddFrameSkip(int frame) {
    for (int i = 0; i < frame; ++i) co_await ecs::NextFrame{};
}

} // namespace Wait
