/*
 * Gives templates their common building blocks. The three searches share one recursive walk and
 * differ only in the test they pass to it. The Add functions create a component in the world and
 * fill it in at once, so a template can use it straight away.
 */
#include "characters/templates/TemplateParts.h"

#include "characters/animation/ComponentAnimator.h"
#include "characters/animation/collectAnim.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/ComponentParentChildBro.h"
#include "core/utils/UtilsComponent.h"
#include "platform/ecs/World.h"

namespace TemplateParts {
namespace {

template <class Has>
engine::SceneObject* First(engine::SceneObject& object, Has has) {
    // The object is tested before its children, and a child's whole subtree before the next
    // sibling. If A and B are children of the root, and both A's child and B have a sprite, A's
    // child is found although B lies higher.
    if (has(object)) return &object;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (engine::SceneObject* found = First(*object.child(i), has)) return found;
    return nullptr;
}

} // namespace

engine::SceneObject* FirstSprite(engine::SceneObject& object) {
    return First(object, [](const engine::SceneObject& o) { return o.sprite.has_value(); });
}

engine::SceneObject* FirstImage(engine::SceneObject& object) {
    return First(object, [](const engine::SceneObject& o) { return o.image.has_value(); });
}

engine::SceneObject* FirstText(engine::SceneObject& object) {
    return First(object, [](const engine::SceneObject& o) { return o.text.has_value(); });
}

void AddObject(ecs::Entity entity) { UtilsComponent::SetCache(GameWorld().add<ComponentObject>(entity), entity); }

void AddObjectWithBody(ecs::Entity entity) {
    ComponentObject& component = GameWorld().add<ComponentObject>(entity);
    UtilsComponent::SetCache(component, entity);
    // Without an object or a body, `rb2D` keeps whatever value SetCache left.
    if (engine::SceneObject* object = EntityObjects::Object(entity); object && object->rigidBody)
        component.rb2D = object->id();
}

void AddFamily(ecs::Entity entity) { GameWorld().add<ComponentParentChildBro>(entity).Initialization(); }

ComponentAnimator& AddPawnAnimator(ecs::Entity entity) {
    ComponentAnimator& animator = GameWorld().add<ComponentAnimator>(entity);
    // The map and the guide are addresses of shared objects that the animator does not own, so
    // changing them through one animator would affect the others using them.
    animator.map = &collectAnim::animations_pawn_shovel.get();
    animator.guide = &AnimatorGuidePawn::shared();
    animator.frame = 0;
    return animator;
}

} // namespace TemplateParts
