#include "characters/levelchief/DeveloperKeys.h"
#include "characters/templates/ComponentCanvas.h"
#include "characters/templates/TemplateParts.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"

namespace {

// A debug label: its canvas and text, for developers only (--dev); players never see one.
void DebugID(ecs::Entity e) {
    engine::SceneObject* object = EntityObjects::Object(e);
    ComponentCanvas& canvas = GameWorld().add<ComponentCanvas>(e);
    canvas.rTrCanvas = object;
    engine::SceneObject* text = object ? TemplateParts::FirstText(*object) : nullptr;
    canvas.tMPText = text ? &*text->text : nullptr;
    if (object && !DeveloperKeys::Enabled()) object->setActive(false);
}

// A sector of a grid laid over the city; nothing reads sectors but their tag.
void GridSector(ecs::Entity e) { GameWorld().addTag(e, Tag::TypeGridZone); }

const Model::Registration debugRegistration{"DebugID", DebugID};
const Model::Registration sectorRegistration{"GridSector", GridSector};

} // namespace
