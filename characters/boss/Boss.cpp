// The boss's entity template ("Model Boss").
#include "characters/boss/ComponentBoss.h"
#include "characters/boss/ModelBossAI.h"
#include "characters/templates/TemplateParts.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"

namespace {

// The object parts must come before ModelBossAI, which looks for the child "WorkHint" on the
// entity's object. ComponentBoss is needed as well: without it the trigger that computes his offer
// ends at once.
void Boss(ecs::Entity e) {
    ecs::World& w = GameWorld();
    IDForTraining::entBoss = e;
    w.addTag(e, Tags_TypeGroup::Type_mob);
    TemplateParts::AddFamily(e);
    w.add<ComponentBoss>(e);
    TemplateParts::AddObject(e);
    AI::ModelBossAI(e);
}

const Model::Registration registration{"Boss", Boss};

} // namespace
