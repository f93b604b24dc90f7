#pragma once

#include <functional>

#include "platform/ecs/World.h"

// Runs one frame of the game in its fixed order:
//   fixed steps due (engine physics, then the processors' fixed steps), at 50 Hz of scaled time;
//   the per-frame steps of scene objects registered for them (the touch controller);
//   a structural pass, then the watcher pass;
//   each processor's per-frame step in registration order, each followed by a structural pass;
//   the routine pass.
class FrameLoop {
public:
    static constexpr double kFixedStep = 0.02;
    // A long stall runs at most this many fixed steps; the rest of the backlog is dropped.
    static constexpr int kMaxFixedSteps = 10;

    explicit FrameLoop(ecs::World& world) : world_(world) {}

    // Set by the engine layer; either may stay empty (tests, headless without physics).
    std::function<void(float dt)> sceneObjectSteps;
    std::function<void(float dt)> physicsStep;

    void RunFrame(float unscaledDelta);

private:
    ecs::World& world_;
    double accumulator_ = 0;
};
