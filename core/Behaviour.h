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

// Where a behaviour of the list stands in the scheduler (ProcessorAI), by the rules' numbers.
enum class StepBeh : int {
    Idle = 0,    // waits for its trigger
    Fired = 1,   // its trigger fired; the scheduler looks at it this frame
    Chosen = 2,  // picked to run, starting
    Working = 3, // its routine runs
};

// One entry of an entity's behaviour list (ComponentAI::arrBeh).
// Fields the scheduler reads every frame come first, so an idle record costs one cache line.
struct Behaviour {
    TypeEnumAI name = TypeEnumAI::none;
    StepBeh stepBeh = StepBeh::Idle;
    ecs::RoutineHandle handleTrigger;
    ecs::RoutineHandle handleBehaviour;
    ecs::Entity entAnother;
    TriggerFactory trigger; // may be empty: then only EnableBeh from elsewhere fires it
    BehaviourFactory behaviour;
    KillBehaviour killBehaviour; // empty: ProcessorAI gives it the default when the entity joins
};
