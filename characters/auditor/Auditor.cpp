// The auditor's entity template ("Model Auditor").
#include "characters/auditor/ModelAuditorAI.h"
#include "characters/templates/TemplateParts.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"

namespace {

// Stores the entity in IDForTraining::entAuditor, where a later auditor would replace it, and adds
// the family and object parts before the behaviours that show and hide him.
void Auditor(ecs::Entity e) {
    IDForTraining::entAuditor = e;
    GameWorld().addTag(e, Tags_TypeGroup::Type_mob);
    TemplateParts::AddFamily(e);
    TemplateParts::AddObject(e);
    AI::ModelAuditorAI(e);
}

const Model::Registration registration{"Auditor", Auditor};

} // namespace
