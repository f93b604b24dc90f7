#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

// A scene object bound to an entity of the game world: the binding happens at awake, so every
// actor of a scene has its entity before any set-up runs; then Setup() runs and, when the
// object carries an entity template ("model" in the scene data), the template is applied.
// Destroying the object releases the entity.
//
// Subclasses override Setup() (and the other Script hooks except awake/setup/onDestroy, which
// call OnDestroyActor()). An object that only carries a template uses the plain "EntityActor".
class ActorMono : public engine::Script {
public:
    // The entity bound now; none once it was released (a pooled object gets a new one when it
    // is spawned again).
    ecs::Entity entity() const;

    void awake() final;
    void setup() final;
    void onDestroy() final;

protected:
    virtual void Setup() {}
    virtual void OnDestroyActor() {}
};
