// The watchman's entity template ("Model Watchman").
#include "characters/templates/TemplateParts.h"
#include "characters/watchman/ModelWatchmanAI.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"

namespace {

void Watchman(ecs::Entity e) {
    // A single slot: a watchman set up later replaces the earlier one here.
    IDForTraining::entWatchman = e;
    GameWorld().addTag(e, Tags_TypeGroup::Type_mob);
    GameWorld().addTag(e, Tags_TypeGroup::Type_Test);
    TemplateParts::AddFamily(e);
    TemplateParts::AddObject(e);
    // Comes after AddObject because the starter and behaviours work on the entity's scene object.
    AI::ModelWatchmanAI(e);
}

const Model::Registration registration{"Watchman", Watchman};

} // namespace
