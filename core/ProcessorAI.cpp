/*
 * Runs each entity's list of behaviours as a small state machine in which a higher index means
 * higher priority. Once onWorkStarter is set, step walks a list from the top down to the active
 * index and moves an entry at most one state per frame: Idle keeps its trigger routine going,
 * Fired asks the active behaviour to yield, Chosen starts the routine, and Working waits for its
 * end. onGroupEvents prepares the list beforehand, adding the pause and restart entries and the
 * default predicates.
 */
#include "core/ProcessorAI.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/UtilsProcessor.h"

namespace {

// Does nothing but hold the active place until the entity is gone or the routine is stopped.
ecs::Routine OnPause(ecs::Entity entity, ecs::Entity, TypeEnumAI) {
    while (GameWorld().exists(entity)) co_await ecs::NextFrame{};
}

// Ends after one frame, which returns the active index to 0 so that lower triggers can run again.
ecs::Routine OnRestart(ecs::Entity, ecs::Entity, TypeEnumAI) { co_await ecs::NextFrame{}; }

// Pause does not end by itself while the entity exists, so it stops its own routine and agrees;
// restart, ranked one above, can then take over.
bool PauseKill(ecs::Entity entity, TypeEnumAI) {
    UtilsProcessor::StopThisBeh(entity);
    return true;
}

// True unless the active behaviour is running under the asked name: since the scheduler asks
// only about the running active behaviour, this means "not interruptible".
bool DefaultKill(ecs::Entity entity, TypeEnumAI name) { return !UtilsProcessor::IsRunningBehaviour(entity, name); }

int FirstIndexOf(const ComponentAI& c, TypeEnumAI name) {
    for (std::size_t i = 0; i < c.arrBeh.size(); ++i)
        if (c.arrBeh[i].name == name) return int(i);
    return -1;
}

} // namespace

ProcessorAI::ProcessorAI() : group(listen(GameWorld().group<ComponentAI>())) { use = this; }

ProcessorAI::~ProcessorAI() {
    if (use == this) use = nullptr;
}

void ProcessorAI::onGroupEvents(ecs::Group& g) {
    ecs::World& w = GameWorld();
    for (ecs::Entity e : g.added()) {
        ComponentAI* c = w.get<ComponentAI>(e);
        if (!c) continue;
        Behaviour pause;
        pause.name = TypeEnumAI::AI_OnPause;
        pause.behaviour = OnPause;
        pause.killBehaviour = PauseKill;
        c->arrBeh.push_back(std::move(pause));
        Behaviour restart;
        restart.name = TypeEnumAI::AI_OnRestart;
        restart.behaviour = OnRestart;
        c->arrBeh.push_back(std::move(restart));
        // Runs after both entries are added, so restart gets the default predicate while pause
        // keeps its own.
        for (Behaviour& b : c->arrBeh)
            if (!b.killBehaviour) b.killBehaviour = DefaultKill;
        c->indexActiveBeh = 0;
    }
    for (ecs::Entity e : g.removed()) {
        ComponentAI& c = w.record<ComponentAI>(e);
        for (std::size_t i = 0; i < c.arrBeh.size(); ++i) {
            if (c.arrBeh[i].trigger) w.stop(c.arrBeh[i].handleTrigger);
            w.stop(c.arrBeh[i].handleBehaviour);
        }
    }
}

void ProcessorAI::step(float) {
    if (!onWorkStarter) return;
    ecs::World& w = GameWorld();
    const auto& entities = group.entities();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const ecs::Entity e = entities[i];
        ComponentAI* c = w.get<ComponentAI>(e);
        if (!c || w.isRunning(c->handleStarter)) continue;
        // Factories and predicates are game code and may release the entity: after each call
        // out the record is looked up again by index.
        for (int j = int(c->arrBeh.size()) - 1; j >= 0; --j) {
            // Entries below the active one are not visited: with index 2 active in a list of 4,
            // only 3 and 2 are.
            if (j < c->indexActiveBeh) break;
            Behaviour& b = c->arrBeh[std::size_t(j)];
            switch (b.stepBeh) {
            case StepBeh::Idle:
                if (b.trigger && !w.isRunning(b.handleTrigger)) {
                    ecs::Routine r = b.trigger(e, b.name);
                    ecs::RoutineHandle h = w.run(std::move(r), e);
                    if (!(c = w.get<ComponentAI>(e))) break;
                    c->arrBeh[std::size_t(j)].handleTrigger = h;
                }
                break;
            case StepBeh::Fired: {
                for (int k = 0; k < j; ++k) {
                    Behaviour& lower = c->arrBeh[std::size_t(k)];
                    w.stop(lower.handleTrigger);
                    lower.stepBeh = StepBeh::Idle;
                }
                const Behaviour& active = c->arrBeh[std::size_t(c->indexActiveBeh)];
                if (w.isRunning(active.handleBehaviour)) {
                    // Copied because the predicate may release the entity, and the record holding
                    // the original with it.
                    KillBehaviour kill = active.killBehaviour ? active.killBehaviour : KillBehaviour(DefaultKill);
                    bool yes = kill(e, active.name);
                    // On a refusal the entry stays Fired and asks again on the next step.
                    if (!(c = w.get<ComponentAI>(e)) || !yes) break;
                }
                Behaviour& fired = c->arrBeh[std::size_t(j)];
                c->indexActiveBeh = FirstIndexOf(*c, fired.name);
                fired.stepBeh = StepBeh::Chosen;
                break;
            }
            case StepBeh::Chosen: {
                ecs::Routine r = b.behaviour ? b.behaviour(e, b.entAnother, b.name) : ecs::Routine{};
                ecs::RoutineHandle h = w.run(std::move(r), e);
                if (!(c = w.get<ComponentAI>(e))) break;
                c->arrBeh[std::size_t(j)].handleBehaviour = h;
                c->arrBeh[std::size_t(j)].stepBeh = StepBeh::Working;
                break;
            }
            case StepBeh::Working:
                c->previousBehWork = b.name;
                if (w.isRunning(b.handleBehaviour)) break;
                b.stepBeh = StepBeh::Idle;
                // AI_Death puts the index past the end (4 for a list of 4), so the check on j ends
                // every later walk at once.
                c->indexActiveBeh = b.name == TypeEnumAI::AI_Death ? int(c->arrBeh.size()) : 0;
                break;
            }
            if (!c) break;
        }
    }
}
