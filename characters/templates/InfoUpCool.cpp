#include "characters/templates/TemplateParts.h"
#include "core/EntityObjects.h"
#include "core/Model.h"

namespace {

// The up arrow shown when a building's speed doubles.
void InfoUpCool(ecs::Entity e) {
    engine::SceneObject* object = EntityObjects::Object(e);
    if (object) {
        object->localScale = {1, 1};
        if (object->sprite) object->sprite->enabled = true;
    }
    TemplateParts::AddObject(e);
}

const Model::Registration registration{"InfoUpCool", InfoUpCool};

} // namespace
