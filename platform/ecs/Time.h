#pragma once

#include <cstdint>

namespace ecs {

// The clock of the world, advanced once per frame by World::beginFrame.
struct Time {
    float delta = 0;         // this frame's scaled delta, seconds
    float unscaledDelta = 0; // this frame's real delta, seconds
    float timeScale = 1;
    double time = 0; // scaled seconds since the world started
    double unscaledTime = 0;
    uint64_t frame = 0; // frames begun so far
};

} // namespace ecs
