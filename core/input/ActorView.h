#pragma once

#include <functional>

#include "core/ActorMono.h"
#include "platform/ecs/Entity.h"

// A tappable scene object: buildings and characters. Its `typeActor` (a Tags_TypeGroup kind,
// scene data) is added to its entity's tags at set-up when not 0. When the touch controller's
// collider (engine tag "GameController") enters its own, it queues a hit on its entity for
// ProcessorHit to resolve:
//   tag 1, a building with the building component: BuildingTap's rules (not high priority);
//   tag 2, a character, only when the finger is not dragging: AI_OnTriggerEnter, high priority
//   with tag 3 (a helicopter), which acts only if the key is 203 when the hit is resolved.
// While the controller stays on a building, BuildingTap's stay rule queues AI_TapUpgradeLevel.
class ActorView : public ActorMono {
public:
    int typeActor = 0;

    // Queues a hit on `entHit` unless one is pending there (the first hit of a touch is kept).
    static void AddHitComponent(ecs::Entity entHit, bool onHighPriority, std::function<void(ecs::Entity)> action);

    void configure(const engine::Fields& fields) override;
    void onTriggerEnter(engine::SceneObject& other) override;
    void onTriggerStay(engine::SceneObject& other) override;

protected:
    void Setup() override;
};
