/*
 * Ties component records to the scene objects of their entities. SetCache stores ids and copies
 * the transform; the lookups turn a stored id back into a pointer through the current level's
 * scene at each call, so callers get null once the object or the level is gone.
 */
#include "core/utils/UtilsComponent.h"

#include "core/EntityObjects.h"
#include "core/Level.h"
#include "platform/engine/Scene.h"

namespace UtilsComponent {

void SetCache(ComponentObject& component, ecs::Entity entity, const engine::SceneObject* rectTransformLocalScale) {
    Float3x4& p = component.obj.properties;
    component.obj.entity = entity;
    if (rectTransformLocalScale) {
        component.rectTransformLocalScale = rectTransformLocalScale->id();
        engine::Vec2 size;
        if (rectTransformLocalScale->image)
            size = rectTransformLocalScale->image->size;
        else if (rectTransformLocalScale->sprite)
            size = rectTransformLocalScale->sprite->size;
        // A 200 × 100 image gives (-100, -50, 0); an object with neither image nor sprite keeps
        // the default size.
        p.c2 = {-size.x / 2, -size.y / 2, 0};
    } else {
        component.rectTransformLocalScale = 0;
        p.c2 = {-1, -1, -1};
    }
    engine::SceneObject* object = EntityObjects::Object(entity);
    component.tr = object ? object->id() : 0;
    // The entity, c2 and both ids are already written here; only position, scale, c3 and rotation
    // keep their earlier values.
    if (!object) return;
    p.c0 = Vec3::From(object->position());
    p.c1 = Vec3::From(object->localScale);
    p.c3 = {};
    component.obj.rotation = object->rotation();
}

engine::SceneObject* Find(engine::ObjectId id) { return (Level::scene && id != 0) ? Level::scene->find(id) : nullptr; }

engine::SceneObject* Transform(const ComponentObject& component) { return Find(component.tr); }

engine::RigidBody* Rigidbody(const ComponentObject& component) {
    engine::SceneObject* object = Find(component.rb2D);
    return (object && object->rigidBody) ? &*object->rigidBody : nullptr;
}

float Alpha(const engine::SceneObject& object) {
    if (object.sprite) return object.sprite->color.a;
    if (object.image) return object.image->color.a;
    if (object.text) return object.text->color.a;
    return 1;
}

} // namespace UtilsComponent
