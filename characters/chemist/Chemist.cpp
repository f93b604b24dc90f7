// The chemist's entity template ("Model Chemist"): no object binding, only his behaviour set.
#include "characters/chemist/ModelChemistAI.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"

namespace {

void Chemist(ecs::Entity e) {
    ID::entChemist = e;
    GameWorld().addTag(e, Tags_TypeGroup::Type_mob);
    AI::ModelChemistAI(e);
}

const Model::Registration registration{"Chemist", Chemist};

} // namespace
