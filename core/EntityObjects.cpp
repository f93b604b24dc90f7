/*
 * Pairs scene objects with world entities in both directions: the entity's ComponentSceneObject
 * holds the object's id, and a map kept in the session leads from that id to the entity. Bind
 * writes both sides, and the release hook set by Install clears both. Lookups go through ids, so
 * an object or entity that is gone gives null or the none handle.
 */
#include "core/EntityObjects.h"

#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/Model.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/session/Session.h"

#include <unordered_map>

namespace EntityObjects {

namespace {

// Object id → entity; stale entries are harmless because every lookup checks the entity.
std::unordered_map<engine::ObjectId, ecs::Entity>& EntityByObject() {
    return Session::Current().Get<std::unordered_map<engine::ObjectId, ecs::Entity>>();
}

engine::SceneObject* FindObject(engine::ObjectId id) {
    return (Level::scene && id != 0) ? Level::scene->find(id) : nullptr;
}

} // namespace

void Install(ecs::World& world) {
    world.onRelease([&world](ecs::Entity e) {
        ComponentSceneObject& link = world.record<ComponentSceneObject>(e);
        engine::ObjectId id = link.objectId;
        // Both links are cut before the object is released: should that run ActorMono::onDestroy,
        // it no longer finds this entity and does not release it a second time.
        link.objectId = 0;
        EntityByObject().erase(id);
        if (engine::SceneObject* object = FindObject(id)) Level::scene->release(*object);
    });
}

void Bind(ecs::Entity entity, engine::SceneObject& object) {
    ecs::World& world = GameWorld();
    if (!world.exists(entity)) return;
    ComponentSceneObject& link = world.add<ComponentSceneObject>(entity);
    // An entity moving to another object gives up its old one; otherwise EntityOf would still lead
    // from the old object to it.
    if (link.objectId != 0) EntityByObject().erase(link.objectId);
    ecs::Entity previous = EntityOf(object);
    // The object's former entity loses its link, so releasing that entity later does not take the
    // object away from its new one.
    if (world.exists(previous) && previous != entity) world.record<ComponentSceneObject>(previous).objectId = 0;
    link.objectId = object.id();
    EntityByObject()[object.id()] = entity;
}

ecs::Entity BindNew(engine::SceneObject& object) {
    ecs::Entity e = GameWorld().create();
    Bind(e, object);
    return e;
}

engine::SceneObject* Object(ecs::Entity entity) {
    ComponentSceneObject* link = GameWorld().get<ComponentSceneObject>(entity);
    return link ? FindObject(link->objectId) : nullptr;
}

ecs::Entity EntityOf(const engine::SceneObject& object) {
    auto it = EntityByObject().find(object.id());
    if (it == EntityByObject().end() || !GameWorld().exists(it->second)) return ecs::kNoEntity;
    return it->second;
}

ecs::Entity Spawn(const std::string& id, engine::Vec2 position, bool pooled, const std::string& templateName) {
    if (!Level::scene) return ecs::kNoEntity;
    engine::SceneObject* object = Level::scene->spawn(id, position, pooled);
    if (!object) return ecs::kNoEntity;
    // An object back from its pool lost its entity when it went there: give it a new one.
    ecs::Entity e = EntityOf(*object);
    if (e.isNone()) e = BindNew(*object);
    // Applied at each spawn that names a template, also when the object already had an entity.
    if (!templateName.empty()) Model::Apply(templateName, e);
    return e;
}

} // namespace EntityObjects
