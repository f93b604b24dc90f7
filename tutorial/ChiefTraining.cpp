// The tutorial's entity template ("Model Chief Training").
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "platform/ecs/World.h"
#include "tutorial/ComponentChiefTraining.h"
#include "tutorial/ModelChiefTrainingAI.h"

namespace {

// The entity is published in both ID holders and given its record before the AI is attached,
// because the lessons keep their cursors and balloons in that record.
void ChiefTraining(ecs::Entity e) {
    ID::entChiefTraining = e;
    IDForTraining::entChiefTraining = e;
    GameWorld().add<ComponentChiefTraining>(e);
    AI::ModelChiefTrainingAI(e);
}

const Model::Registration registration{"ChiefTraining", ChiefTraining};

} // namespace
