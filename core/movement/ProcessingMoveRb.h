#pragma once

#include "core/movement/ComponentMoveRbImpulse.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"

// Rigid-body pushes of entities with ComponentMoveRbImpulse and ComponentObject: the impulse
// when the component joins (the engine applies it at its next physics step), the timer at the
// fixed rate.
class ProcessingMoveRb : public ecs::Processor {
public:
    ProcessingMoveRb();
    void fixedStep(float dt) override;
    void onGroupEvents(ecs::Group& group) override;

private:
    ecs::Group& group_;
};
