/*
 * Registers the template that turns an entity into endlessly looping smoke. It adds the animator
 * parts and a renderer, points the renderer at the first sprite and first image its scene object
 * offers, and starts the loop last, once the speed and start frame are known.
 */
#include "characters/animation/AnimatorMono.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/draw.h"
#include "characters/templates/TemplateParts.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Model.h"
#include "platform/ecs/World.h"

namespace {

// Golden smoke, at the speed and start frame its object's AnimatorMono gives.
void YellowSmoke(ecs::Entity e) {
    TemplateParts::AddPawnAnimator(e);
    ComponentRenderer& renderer = GameWorld().add<ComponentRenderer>(e);
    engine::SceneObject* object = EntityObjects::Object(e);
    // Speed 1 from frame 0 stands when the entity has no scene object or the object has no
    // AnimatorMono.
    float speed = 1;
    int frame = 0;
    if (object) {
        if (engine::SceneObject* sprite = TemplateParts::FirstSprite(*object)) renderer.sourceSr = sprite->id();
        if (engine::SceneObject* image = TemplateParts::FirstImage(*object)) {
            renderer.sourceImage = image->id();
            image->image->enabled = true;
        }
        if (const AnimatorMono* settings = object->script<AnimatorMono>()) {
            speed = settings->animSpeedMulti;
            frame = settings->frameStartAnim;
        }
    }
    draw::animation(e, 5, draw::kLoopForever, speed, frame);
}

const Model::Registration registration{"YellowSmoke", YellowSmoke};

} // namespace
