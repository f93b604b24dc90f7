#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

struct ComponentAnimator;

// The scene parts that templates pick up: the first one found on the object or below it,
// depth first in hierarchy order; null when there is none.
namespace TemplateParts {

engine::SceneObject* FirstSprite(engine::SceneObject& object);
engine::SceneObject* FirstImage(engine::SceneObject& object);
engine::SceneObject* FirstText(engine::SceneObject& object);
// "Object": a ComponentObject bound to the entity's scene object.
void AddObject(ecs::Entity entity);
// "Object" with its rigid body: as AddObject, and `rb2D` names the object itself when it has a
// body, so pushes and throws move it.
void AddObjectWithBody(ecs::Entity entity);
// "Family": an initialised ComponentParentChildBro.
void AddFamily(ecs::Entity entity);
// A sprite animator on the shared sequences with the pawn guide, at frame 0.
ComponentAnimator& AddPawnAnimator(ecs::Entity entity);

} // namespace TemplateParts
