/*
 * Gives spent spins back as time passes, whether or not the roulette panel is open. QueueRuns
 * tells the button's behaviour when to start, and CountDown then works on the first queue entry
 * until none is left. An open panel takes part through lastTimer and CheckNumRotat.
 */
#include "rewards/roulette/ModelButtonRouletteAI.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "rewards/roulette/ComponentRoulette.h"
#include "ui/buttons/ButtonCountdownAI.h"

namespace {

ecs::World& W() { return GameWorld(); }

bool QueueRuns() { return DataGame::Use && !DataGame::Use->roulette.listTimeToNewrotation.empty(); }

ecs::Routine CountDown() {
    while (QueueRuns()) {
        Roulette& roulette = DataGame::Use->roulette;
        auto& queue = roulette.listTimeToNewrotation;
        while (!queue.empty()) {
            ComponentRoulette* panel = W().get<ComponentRoulette>(ID::entityRoulette);
            if (panel) panel->lastTimer = queue.front();
            queue.front() -= W().time().delta;
            if (queue.front() > 0) break;
            queue.erase(queue.begin());
            // The spin is added before CheckNumRotat runs. With the last entry gone and the count
            // still 0, that call would refill the spins to the maximum, and this one would come on
            // top.
            roulette.numFreeRotat(roulette.numFreeRotat() + 1);
            if (ID::monoAutoSave) ID::monoAutoSave->Changed();
            if (W().exists(ID::entityRoulette)) ComponentRoulette::CheckNumRotat(ID::entityRoulette);
        }
        co_await ecs::NextFrame{};
    }
}

} // namespace

namespace AI {

void ModelButtonRouletteAI(ecs::Entity entity) { ButtonCountdownAI::Attach(entity, QueueRuns, CountDown); }

} // namespace AI
