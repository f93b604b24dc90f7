#include "core/input/ProcessorHit.h"

#include <algorithm>

#include "core/GameWorld.h"
#include "core/ProcessorTable.h"
#include "core/Wait.h"
#include "core/input/ComponentHitQueue.h"

ProcessorHit::ProcessorHit() : group(listen(GameWorld().group<ComponentHitQueue>())) {}

void ProcessorHit::onGroupEvents(ecs::Group& g) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : g.added()) arrHitEnts.push_back(e);
    for (ecs::Entity e : g.removed()) w.record<ComponentHitQueue>(e).action = {};
    if (!g.empty() && !w.isRunning(corHandle)) corHandle = w.run(Resolve());
}

ecs::Routine ProcessorHit::Resolve() {
    // The routine lives in the world's routine table, which the world clears before it drops its
    // processors, so `this` outlives every step.
    ecs::World& w = GameWorld();
    do {
        co_await Wait::AddFrameSkip(2);
        ecs::Entity winner = ecs::kNoEntity;
        for (auto it = arrHitEnts.rbegin(); it != arrHitEnts.rend(); ++it) {
            const ComponentHitQueue* hit = w.get<ComponentHitQueue>(*it);
            if (hit && hit->onHighPriority) {
                winner = *it;
                break;
            }
        }
        if (winner.isNone() && !arrHitEnts.empty()) winner = arrHitEnts.front();
        arrHitEnts.clear();
        std::function<void(ecs::Entity)> action;
        if (ComponentHitQueue* hit = w.get<ComponentHitQueue>(winner)) action = hit->action;
        if (action) action(winner);
        const std::vector<ecs::Entity> pending = group.entities();
        for (ecs::Entity e : pending) w.remove<ComponentHitQueue>(e);
        // A hit queued again before the removal reached the group (a finger held on a building
        // queues one every physics step) never left it, so no group event announces it: take
        // such hits up once the removals are applied.
        co_await ecs::NextFrame{};
        for (ecs::Entity e : group.entities())
            if (std::find(arrHitEnts.begin(), arrHitEnts.end(), e) == arrHitEnts.end()) arrHitEnts.push_back(e);
    } while (!group.empty());
}

void RegisterHitProcessor() {
    ProcessorTable::Provide(ProcessorRow::ProcessorHit, [] { return std::make_unique<ProcessorHit>(); });
}
