#pragma once

#include "core/ActorMono.h"
#include "platform/ecs/Routine.h"

// A tappable object that reacts a moment after the touch instead of through ProcessorHit: when
// the touch controller's collider enters its own, any running count is stopped and a new one
// counts 0.1 s of frame time; it fires AI_OnTriggerEnter on the entity once the count has gone
// below zero, unless the game-state key changed meanwhile (then the tap is void). A new tap
// within the 0.1 s starts the count again.
class ActorViewDelayReactionToTap : public ActorMono {
public:
    static constexpr float kDelay = 0.1f;

    int typeActor = 0;
    ecs::RoutineHandle handle;

    void configure(const engine::Fields& fields) override;
    void onTriggerEnter(engine::SceneObject& other) override;
};
