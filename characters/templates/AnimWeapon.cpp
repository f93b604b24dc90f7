#include "characters/templates/TemplateParts.h"
#include "core/EntityObjects.h"
#include "core/Model.h"

namespace {

// A weapon thrown out of a building during the hand-over by its own body; the thrower
// configures the rest.
void AnimWeapon(ecs::Entity e) {
    if (engine::SceneObject* object = EntityObjects::Object(e)) object->localScale = {1, 1};
    TemplateParts::AddObjectWithBody(e);
}

const Model::Registration registration{"AnimWeapon", AnimWeapon};

} // namespace
