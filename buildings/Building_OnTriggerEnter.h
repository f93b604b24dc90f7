#pragma once

#include <functional>

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

// Turns touches on a building into queued hits ("Building_OnTriggerEnter", on the building's
// object, next to its tap collider). A touch is the touch controller's collider (engine tag
// "GameController"); nothing happens before behaviours may run or when the entity lacks the
// building tag 1. What a touch queues follows BuildingTap: beginning touches by zone and
// game-state key, staying touches level up in level-up mode (holding buys level after level, at
// LevelUpHold's pace). It keeps the building's record of the touch coming and going.
class Building_OnTriggerEnter : public engine::Script {
public:
    ecs::Entity entity; // the building's entity, given by Building_Actor

    // Queues `action` on entHit unless a hit is already pending there (the first hit wins): the
    // one tap helper, ActorView::AddHitComponent, under the buildings' own name.
    static void AddHitComponent(ecs::Entity entHit, bool onHighPriority, std::function<void(ecs::Entity)> action);

    void onTriggerEnter(engine::SceneObject& other) override;
    void onTriggerStay(engine::SceneObject& other) override;
    void onTriggerExit(engine::SceneObject& other) override;
};
