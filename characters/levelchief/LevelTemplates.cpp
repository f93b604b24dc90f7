// The level chief's and the workers' entity templates ("Model Level Chief", "Model Level Worker").
#include "characters/levelchief/ComponentChief.h"
#include "characters/levelchief/ComponentChiefData.h"
#include "characters/levelchief/ComponentGridChief.h"
#include "characters/levelchief/ComponentGridWorker.h"
#include "characters/levelchief/ComponentWorker.h"
#include "characters/levelchief/ModelLevelChiefAI.h"
#include "characters/templates/TemplateParts.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Model.h"
#include "core/Tag.h"

namespace {

// The worker's box: the whole level and well beyond, in sectors of 300.
constexpr engine::Vec2 kGridCentre{360, 640};
// Around the centre (360, 640) this spans x from -640 to 1360 and y from -1860 to 3140; sectors of
// 300 make 7 columns by 17 rows, 119 in all.
constexpr engine::Vec2 kGridSize{2000, 5000};
constexpr float kSectorSize = 300;

void LevelChief(ecs::Entity e) {
    ecs::World& w = GameWorld();
    // The last chief built takes this global slot.
    ID::entityChief = e;
    w.addTag(e, Tag::TypeChief);
    TemplateParts::AddFamily(e);
    w.add<ComponentGridChief>(e).Initialization();
    w.add<ComponentChiefData>(e);
    ComponentChief& chief = w.add<ComponentChief>(e);
    // An empty action instead of an unset one, so it can be called before anything replaces it.
    chief.actionAddWorker = [](ecs::Entity) {};
    chief.legatStart = [](ecs::Entity self) {
        // Looks the component up at call time, so a replaced action is honoured and a chief
        // without the component does nothing.
        if (ComponentChief* c = GameWorld().get<ComponentChief>(self); c && c->actionAddWorker)
            c->actionAddWorker(self);
    };
    // Comes last, once the chief's own components are in place.
    AI::ModelLevelChiefAI(e);
}

void LevelWorker(ecs::Entity e) {
    ecs::World& w = GameWorld();
    w.addTag(e, Tag::TypeWorker);
    TemplateParts::AddFamily(e);
    w.add<ComponentGridWorker>(e);
    ComponentWorker& worker = w.add<ComponentWorker>(e);
    worker.localStateLevel = 0;
    // The grid stays empty until this action is called; building the entity does not lay it.
    worker.legat = [](ecs::Entity self) {
        if (ComponentGridWorker* grid = GameWorld().get<ComponentGridWorker>(self))
            grid->Build(kGridCentre, kGridSize, kSectorSize);
    };
}

// Namespace-scope objects, so both templates are handed over during static initialisation, with no
// call from elsewhere.
const Model::Registration chiefRegistration{"LevelChief", LevelChief};
const Model::Registration workerRegistration{"LevelWorker", LevelWorker};

} // namespace
