#pragma once

#include "core/utils/ComponentObject.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

namespace UtilsComponent {

// Binds `component` to the entity's scene object: tr, the world position (c0), local scale (c1)
// and world rotation; c2 is the origin of the interface rectangle of `rectTransformLocalScale`
// (its image, or else its sprite, centred on the object: (-width / 2, -height / 2)), or
// (-1, -1, -1) without one; c3 is zero. An entity without an object gets tr 0 and keeps the
// cached values it had.
void SetCache(ComponentObject& component, ecs::Entity entity,
              const engine::SceneObject* rectTransformLocalScale = nullptr);

// The live object of the level with this id; null for 0 or one that is gone.
engine::SceneObject* Find(engine::ObjectId id);
// The component's object, and the rigid body that moves it; null when there is none.
engine::SceneObject* Transform(const ComponentObject& component);
engine::RigidBody* Rigidbody(const ComponentObject& component);
// The alpha that fades start from: the object's sprite's, else its image's, else its text's (1
// without any).
float Alpha(const engine::SceneObject& object);

} // namespace UtilsComponent
