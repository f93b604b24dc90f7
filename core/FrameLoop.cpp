/*
 * Advances one frame: scaled time is saved up and spent in whole fixed steps, then the per-frame
 * steps and passes run once each.
 */
#include "core/FrameLoop.h"

void FrameLoop::RunFrame(float unscaledDelta) {
    world_.beginFrame(unscaledDelta);

    accumulator_ += world_.time().delta;
    // A little slack, so 50 frames of 0.02 s make exactly 50 steps despite rounding.
    constexpr double kSlack = 1e-7;
    int steps = 0;
    while (accumulator_ + kSlack >= kFixedStep && steps < kMaxFixedSteps) {
        if (physicsStep) physicsStep(float(kFixedStep));
        world_.fixedStep(float(kFixedStep));
        accumulator_ -= kFixedStep;
        ++steps;
    }
    // From an empty accumulator, a 0.5 s delta runs 10 steps (0.2 s) and drops the other 0.3 s; a
    // remainder of one step or less is kept.
    if (steps == kMaxFixedSteps && accumulator_ > kFixedStep) accumulator_ = 0;

    if (sceneObjectSteps) sceneObjectSteps(world_.time().delta);
    world_.structuralPass();
    world_.watchers().pass();
    world_.stepProcessors();
    world_.routinePass();
}
