/*
 * Starts a level in a fixed order: base hooks and the first nine processor rows, then game data,
 * the last two rows, and the loading routine that finally lets behaviours run.
 */
#include "core/StarterLevel.h"

#include "core/GameWorld.h"
#include "core/LoadGame1.h"
#include "core/ProcessorAI.h"
#include "core/ProcessorTable.h"
#include "core/Rand.h"

namespace {

void Call(const std::function<void()>& f) {
    if (f) f();
}

// The part every starter shares.
void StarterBaseSetup(const StarterLevelHooks& hooks) {
    Call(hooks.setupTweens);
    Call(hooks.reuseCollisionCallbacks);
    // Without the hook the seed is 1, since the generator could not leave state 0.
    Rand::Seed(hooks.engineRandom ? hooks.engineRandom() : 1);
    ecs::World& w = GameWorld();
    ProcessorTable::Register(w, ProcessorRow::ProcessorMonoCached);
    Call(hooks.collectAnimSetup);
    for (int row = 2; row <= 9; ++row) ProcessorTable::Register(w, ProcessorRow(row));
}

} // namespace

ecs::RoutineHandle StarterLevel::Setup(const StarterLevelHooks& hooks) {
    // The flag belongs to the session, so an earlier level may have left it true.
    ProcessorAI::onWorkStarter = false;
    StarterBaseSetup(hooks);
    Call(hooks.loadDataRegion);
    Call(hooks.loadDataValue);
    Call(hooks.loadDataGame);
    Call(hooks.loadDataResources);
    Call(hooks.loadDataShopRegion5);
    ProcessorTable::Register(GameWorld(), ProcessorRow::ProcessorCamera);
    ProcessorTable::Register(GameWorld(), ProcessorRow::ProcessorHit);
    return GameWorld().run(LoadGame1(hooks.loadView));
}
