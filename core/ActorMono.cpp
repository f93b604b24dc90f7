#include "core/ActorMono.h"

#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Model.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/files/Log.h"

const bool registered = engine::registerScript<ActorMono>("EntityActor");

ecs::Entity ActorMono::entity() const { return EntityObjects::EntityOf(object()); }

void ActorMono::awake() {
    // Several actors on one object share its entity.
    if (EntityObjects::EntityOf(object()).isNone()) EntityObjects::BindNew(object());
}

void ActorMono::setup() {
    Setup();
    // The template goes with the object, not with each of its actors: the first actor applies it.
    if (object().model.empty() || object().script<ActorMono>() != this) return;
    if (!Model::ApplyAsset(object().model, entity()))
        files::LogWarning(object().origin + ": no entity template for \"" + object().model + "\"");
}

void ActorMono::onDestroy() {
    OnDestroyActor();
    GameWorld().release(entity());
}
