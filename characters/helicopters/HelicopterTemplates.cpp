// The helicopter's and the helicopter set's entity templates ("Model Helicopter",
// "Model Helicopter Set").
#include "characters/helicopters/ModelHelicopterAI.h"
#include "characters/helicopters/ModelHelicopterSetAI.h"
#include "characters/templates/TemplateParts.h"
#include "core/GameWorld.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/utils/ComponentEnts.h"
#include "platform/ecs/World.h"

namespace {

// The tags, family, object and body are added before the behaviour set, which comes last.
void Helicopter(ecs::Entity e) {
    GameWorld().addTag(e, Tags_TypeGroup::Type_mob);
    GameWorld().addTag(e, Tags_TypeGroup::Type_Helicopter);
    TemplateParts::AddFamily(e);
    TemplateParts::AddObjectWithBody(e);
    AI::ModelHelicopterAI(e);
}

// Unlike the single helicopter, the set gets no tags, scene object or body here, but a
// ComponentEnts.
void HelicopterSet(ecs::Entity e) {
    TemplateParts::AddFamily(e);
    GameWorld().add<ComponentEnts>(e);
    AI::ModelHelicopterSetAI(e);
}

// These constants register both functions during static initialisation, under the names
// "Helicopter" and "HelicopterSet".
const Model::Registration helicopterRegistration{"Helicopter", Helicopter};
const Model::Registration setRegistration{"HelicopterSet", HelicopterSet};

} // namespace
