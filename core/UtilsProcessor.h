#pragma once

#include <functional>

#include "core/Behaviour.h"
#include "core/ComponentAI.h"

// Operations on behaviour lists. Every operation on an entity that no longer exists, or that has
// no ComponentAI, does nothing (and answers false / -1).
namespace UtilsProcessor {

// The one way to fire a behaviour: requests that rank below the active behaviour, and requests
// for the active one while it is not idle, are dropped. An all-zero entAnother keeps the
// handle of an earlier request. `name` must be in the entity's list.
void EnableBeh(ecs::Entity entity, TypeEnumAI nameBehaviour, ecs::Entity entAnother = ecs::kNoEntity,
               std::function<void()> callback = {});
void EnableBehaviour(ecs::Entity entity, TypeEnumAI name, ecs::Entity entAnother = ecs::kNoEntity);
void EnableBehaviourAndCallback(ecs::Entity entity, TypeEnumAI name, ecs::Entity entAnother,
                                std::function<void()> callback);

void AddBehaviour(ComponentAI& cAI, Behaviour newBeh);
// A list entry; an interruptible one stops its routine and gives way when a higher one fires,
// the others keep the scheduler's default (run to the end).
Behaviour MakeBehaviour(TypeEnumAI name, TriggerFactory trigger, BehaviourFactory behaviour, bool interruptible);
// A trigger or behaviour made of a routine that takes only its entity.
inline TriggerFactory TriggerOf(ecs::Routine (*routine)(ecs::Entity)) {
    return [routine](ecs::Entity e, TypeEnumAI) { return routine(e); };
}
inline BehaviourFactory BehaviourOf(ecs::Routine (*routine)(ecs::Entity)) {
    return [routine](ecs::Entity e, ecs::Entity, TypeEnumAI) { return routine(e); };
}
// Makes the last behaviour active at once; its routine starts at the next scheduler pass.
void AIStart(ecs::Entity entity);
int GetNumBehaviour(ecs::Entity entity, TypeEnumAI name);
bool IsAnyRunningBehaviour(ecs::Entity entity);
bool IsRunningBehaviour(ecs::Entity entity, TypeEnumAI name);
void StopThisBeh(ecs::Entity entity);
bool CheckTagLastBehWork(ecs::Entity entity, TypeEnumAI name);
// Fires `name`, yields once and ends.
ecs::Routine AutoRestartBehaviour(ecs::Entity entity, TypeEnumAI name);

} // namespace UtilsProcessor
