#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

#include <string>

namespace ecs {
class World;
}

// The scene object an entity is bound to, by the object's id (never reused), so a destroyed
// object is found by nobody instead of being touched through a stale pointer.
struct ComponentSceneObject {
    engine::ObjectId objectId = 0;
};

// Binding entities and scene objects, both ways.
//
// Releasing a bound entity releases its object too (back to its pool when it was spawned
// pooled, else destroyed); destroying an object through an ActorMono releases its entity.
// Install() wires the first rule into a world once; it survives World::clear.
namespace EntityObjects {

void Install(ecs::World& world);

// Binds `object` to `entity` (replacing any earlier binding of either).
void Bind(ecs::Entity entity, engine::SceneObject& object);
// A new entity of the game world, bound to `object`.
ecs::Entity BindNew(engine::SceneObject& object);

// Null when the entity no longer exists or its object was destroyed.
engine::SceneObject* Object(ecs::Entity entity);
// The entity bound to the object, or the none handle; a released entity counts as none.
ecs::Entity EntityOf(const engine::SceneObject& object);

// A spawnable object by identifier at a world position, bound to an entity (a fresh one each
// time it leaves its pool) and, when `templateName` is given, built by that entity template.
// The none handle when the identifier is unknown.
ecs::Entity Spawn(const std::string& id, engine::Vec2 position, bool pooled, const std::string& templateName = {});

} // namespace EntityObjects
