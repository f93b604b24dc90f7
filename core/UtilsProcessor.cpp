/*
 * Fires, queries and stops the behaviours in an entity's list, where position is rank: a higher
 * index outranks a lower one. Requests only mark an entry with a step; of the functions here,
 * AIStart alone moves the active index. The running queries and StopThisBeh look at the active
 * entry and no other.
 */
#include "core/UtilsProcessor.h"

#include "core/GameWorld.h"

namespace UtilsProcessor {
namespace {

int FirstIndexOf(const ComponentAI& c, TypeEnumAI name) {
    // With duplicate names the lowest index is found, so EnableBeh cannot reach the later entries.
    for (std::size_t i = 0; i < c.arrBeh.size(); ++i)
        if (c.arrBeh[i].name == name) return int(i);
    return -1;
}

const Behaviour* ActiveBehaviour(ecs::Entity entity) {
    ComponentAI* c = GameWorld().get<ComponentAI>(entity);
    // A negative index or one past the end of the list counts as no active behaviour.
    if (!c || c->indexActiveBeh < 0 || std::size_t(c->indexActiveBeh) >= c->arrBeh.size()) return nullptr;
    return &c->arrBeh[std::size_t(c->indexActiveBeh)];
}

} // namespace

void EnableBeh(ecs::Entity entity, TypeEnumAI nameBehaviour, ecs::Entity entAnother, std::function<void()> callback) {
    ComponentAI* c = GameWorld().get<ComponentAI>(entity);
    if (!c) return;
    // Stored before the name and rank tests, so a request dropped below still leaves its callback
    // here. One already stored is kept and the new one discarded.
    if (!c->callbackIsLoaded) c->callbackIsLoaded = std::move(callback);
    int index = FirstIndexOf(*c, nameBehaviour);
    if (index < 0) return;
    Behaviour& b = c->arrBeh[std::size_t(index)];
    // With index 2 active, a request for 1 is dropped, one for 3 is marked, and one for 2 is
    // marked only while it is Idle. With a negative active index no listed name is dropped.
    if (index == c->indexActiveBeh) {
        if (b.stepBeh != StepBeh::Idle) return;
    } else if (c->indexActiveBeh > index) {
        return;
    }
    if (!entAnother.isNone()) b.entAnother = entAnother;
    b.stepBeh = StepBeh::Fired;
}

void EnableBehaviour(ecs::Entity entity, TypeEnumAI name, ecs::Entity entAnother) {
    EnableBeh(entity, name, entAnother, {});
}

void EnableBehaviourAndCallback(ecs::Entity entity, TypeEnumAI name, ecs::Entity entAnother,
                                std::function<void()> callback) {
    EnableBeh(entity, name, entAnother, std::move(callback));
}

void AddBehaviour(ComponentAI& cAI, Behaviour newBeh) { cAI.arrBeh.push_back(std::move(newBeh)); }

Behaviour MakeBehaviour(TypeEnumAI name, TriggerFactory trigger, BehaviourFactory behaviour, bool interruptible) {
    Behaviour b;
    b.name = name;
    b.trigger = std::move(trigger);
    b.behaviour = std::move(behaviour);
    if (interruptible)
        b.killBehaviour = [](ecs::Entity e, TypeEnumAI) {
            // Stops the entity's active routine, whatever name was passed in.
            StopThisBeh(e);
            return true;
        };
    return b;
}

void AIStart(ecs::Entity entity) {
    ComponentAI* c = GameWorld().get<ComponentAI>(entity);
    if (!c || c->arrBeh.empty()) return;
    c->indexActiveBeh = int(c->arrBeh.size()) - 1;
    c->arrBeh.back().stepBeh = StepBeh::Chosen;
}

int GetNumBehaviour(ecs::Entity entity, TypeEnumAI name) {
    ComponentAI* c = GameWorld().get<ComponentAI>(entity);
    return c ? FirstIndexOf(*c, name) : -1;
}

bool IsAnyRunningBehaviour(ecs::Entity entity) {
    const Behaviour* b = ActiveBehaviour(entity);
    return b && GameWorld().isRunning(b->handleBehaviour);
}

bool IsRunningBehaviour(ecs::Entity entity, TypeEnumAI name) {
    const Behaviour* b = ActiveBehaviour(entity);
    return b && b->name == name && GameWorld().isRunning(b->handleBehaviour);
}

void StopThisBeh(ecs::Entity entity) {
    // Only the routine is stopped; the active index and the entry's step are not changed here.
    if (const Behaviour* b = ActiveBehaviour(entity)) GameWorld().stop(b->handleBehaviour);
}

bool CheckTagLastBehWork(ecs::Entity entity, TypeEnumAI name) {
    ComponentAI* c = GameWorld().get<ComponentAI>(entity);
    return c && c->previousBehWork == name;
}

ecs::Routine AutoRestartBehaviour(ecs::Entity entity, TypeEnumAI name) {
    EnableBeh(entity, name);
    co_await ecs::NextFrame{};
}

} // namespace UtilsProcessor
