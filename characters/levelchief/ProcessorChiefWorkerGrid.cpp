/*
 * Keeps the chief's `workers` list in step with the group of entities that hold both
 * ComponentWorker and ComponentGridWorker. A joining worker first runs its own callback, then is
 * appended; a leaving one is erased.
 */
#include "characters/levelchief/ProcessorChiefWorkerGrid.h"

#include "characters/levelchief/ComponentGridChief.h"
#include "characters/levelchief/ComponentGridWorker.h"
#include "characters/levelchief/ComponentWorker.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/ProcessorTable.h"

ProcessorChiefWorkerGrid::ProcessorChiefWorkerGrid()
    : group(listen(GameWorld().group<ComponentWorker, ComponentGridWorker>())) {}

void ProcessorChiefWorkerGrid::onGroupEvents(ecs::Group& g) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : g.added()) {
        ComponentWorker* worker = w.get<ComponentWorker>(e);
        if (!worker) continue;
        // The callback is copied out before the call, so it stays alive even if it changes or
        // removes the component that holds it.
        if (auto legat = worker->legat) legat(e);
        if (ComponentGridChief* chief = w.get<ComponentGridChief>(ID::entityChief)) chief->workers.push_back(e);
    }
    for (ecs::Entity e : g.removed()) {
        // Erases by value, so a worker that was not listed is no problem.
        if (ComponentGridChief* chief = w.get<ComponentGridChief>(ID::entityChief)) std::erase(chief->workers, e);
    }
}

void RegisterChiefWorkerGridProcessor() {
    ProcessorTable::Provide(ProcessorRow::ProcessorChiefWorkerGrid,
                            [] { return std::make_unique<ProcessorChiefWorkerGrid>(); });
}
