/*
 * Assembles an entity from an object binding, the shared pawn animator and a renderer aimed at its
 * first sprite.
 */
#include "characters/animation/ComponentRenderer.h"
#include "characters/templates/TemplateParts.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Model.h"
#include "platform/ecs/World.h"

namespace {

// The tutorial's pointing hand; with nothing started it idles on sequence 1.
void Cursor(ecs::Entity e) {
    TemplateParts::AddObject(e);
    TemplateParts::AddPawnAnimator(e);
    ComponentRenderer& renderer = GameWorld().add<ComponentRenderer>(e);
    // The renderer gets the sprite object's id, not a pointer; without an object or a sprite,
    // `sourceSr` keeps its default.
    if (engine::SceneObject* object = EntityObjects::Object(e))
        if (engine::SceneObject* sprite = TemplateParts::FirstSprite(*object)) renderer.sourceSr = sprite->id();
}

const Model::Registration registration{"Cursor", Cursor};

} // namespace
