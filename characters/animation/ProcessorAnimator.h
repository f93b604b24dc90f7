#pragma once

#include "platform/ecs/Processor.h"

namespace ecs {
class Group;
class World;
} // namespace ecs

// Steps the sprite sequences of every entity with ComponentAnimator and ComponentRenderer: one
// frame each time anim_speedMulti × 0.3 s have gone by (the remainder carries over). A paused
// animator keeps its clock running but shows nothing new. A sequence that has played out its
// count goes on with its animation_next, or ends the override so the guide picks again.
class ProcessorAnimator : public ecs::Processor {
public:
    explicit ProcessorAnimator(ecs::World& world);
    void step(float dt) override;

private:
    ecs::World& world_;
    ecs::Group& group_;
};

// Provides ProcessorAnimator for its row of the processor table (the game world's).
void RegisterAnimatorProcessor();
