#pragma once

#include <functional>

#include "core/TypeEnumAI.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

using TriggerFactory = std::function<ecs::Routine(ecs::Entity entity, TypeEnumAI name)>;
using BehaviourFactory = std::function<ecs::Routine(ecs::Entity entity, ecs::Entity entAnother, TypeEnumAI name)>;
// Whether the running behaviour `name` of `entity` may be interrupted by a higher-ranked one.
// An interruptible behaviour's predicate does its clean-up and stops the routine before
// answering true.
using KillBehaviour = std::function<bool(ecs::Entity entity, TypeEnumAI name)>;

// One entry of an entity's behaviour list (ComponentAI::arrBeh).
// Fields the scheduler reads every frame come first, so an idle record costs one cache line.
struct Behaviour {
    TypeEnumAI name = TypeEnumAI::none;
    int stepBeh = 0; // 0 idle, 1 fired, 2 chosen, 3 working
    ecs::RoutineHandle handleTrigger;
    ecs::RoutineHandle handleBehaviour;
    ecs::Entity entAnother;
    TriggerFactory trigger; // may be empty: then only EnableBeh from elsewhere fires it
    BehaviourFactory behaviour;
    KillBehaviour killBehaviour; // empty: ProcessorAI gives it the default when the entity joins
};
