/*
 * Runs the life cycle of one helicopter at a time for a set entity. AI_WorkDefault waits until no
 * helicopter is alive, draws lots, spawns one and stores it in ComponentEnts::oneEnt; AI_Wander
 * times that helicopter and releases it, which lets the first trigger move on. The two meet
 * through oneEnt and through the set's rigid body, which is switched on before the spawn and off
 * part way through the life. Global states that stop play pause the set instead of releasing it,
 * and GlobalState_OnAllBeh restarts it.
 */
#include "characters/helicopters/ModelHelicopterSetAI.h"

#include "characters/templates/TemplateState.h"
#include "characters/visitors/Visitor.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/UtilsProcessor.h"
#include "core/utils/ComponentEnts.h"
#include "core/utils/U.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"

namespace {

using T = TypeEnumAI;
using namespace Visitor;

// Seconds with the frame on and then off: a full life lasts 10 + 15 = 25 s.
constexpr double kSimulated = 10, kAfterwards = 15;
constexpr double kDrawEvery = 10;
constexpr float kChance = 0.2f;
// The tutorial gate opens above this number, so at the third zone.
constexpr int kTrainingAutoZones = 2;

ecs::World& W() { return GameWorld(); }

ecs::Entity Current(ecs::Entity set) {
    const ComponentEnts* ents = W().get<ComponentEnts>(set);
    // A set that has had no helicopter yet yields kNoEntity, which callers pass to Alive like a
    // released one.
    return ents ? ents->oneEnt : ecs::kNoEntity;
}

// The rigid body among the set's children (the frame that keeps a new helicopter in the city).
void Simulate(ecs::Entity set, bool on) {
    engine::SceneObject* o = EntityObjects::Object(set);
    for (size_t i = 0; o && i < o->childCount(); ++i)
        if (engine::SceneObject* c = o->child(i); c->rigidBody) c->rigidBody->simulated = on;
}

ecs::Routine CountDown(double seconds) {
    // Counts game time in whole frames, so it can overrun by part of a frame: 0.1 s at 0.04 s a
    // frame takes three frames. Zero or less returns without waiting.
    for (double left = seconds; left > 0; left -= W().time().delta) co_await ecs::NextFrame{};
}

int AutoHarvestZones() {
    int n = 0;
    // With no game loaded the count is 0; the tutorial gate tests DataGame::Use itself, so that 0
    // does not hold it shut.
    if (DataGame::Use)
        for (const auto& [zone, params] : DataGame::Use->zoneBuildingDict) n += params.onAutoHarvest ? 1 : 0;
    return n;
}

ecs::Routine Starter() { co_await ecs::NextFrame{}; }

// --- AI_Wander: the helicopter's life

ecs::Routine TriggerWander(ecs::Entity set) {
    UtilsProcessor::EnableBeh(set, T::AI_Wander);
    co_return;
}

ecs::Routine Wander(ecs::Entity set) {
    co_await CountDown(kSimulated);
    // The helicopter may have been released during the first count; there is then nothing left to
    // time.
    if (!Alive(Current(set))) co_return;
    Simulate(set, false);
    co_await CountDown(kAfterwards);
    // The component is looked up after the waits, not kept across them, and each entity is tested
    // before its release because it may have gone already.
    if (ComponentEnts* ents = W().get<ComponentEnts>(set)) {
        if (Alive(ents->oneEnt)) W().release(ents->oneEnt);
        for (ecs::Entity e : ents->ents)
            if (Alive(e)) W().release(e);
        // oneEnt keeps the released entity; the trigger's wait relies on Alive turning it down.
        ents->ents.clear();
    }
}

// --- AI_WorkDefault: a new helicopter

ecs::Routine TriggerWorkDefault(ecs::Entity set) {
    co_await ecs::WaitSeconds{1};
    co_await ecs::NextFrame{};
    while (Alive(Current(set))) co_await ecs::NextFrame{};
    // Holds the draw back while the tutorial runs with two or fewer self-harvesting zones. A
    // finished tutorial or no loaded game passes straight through.
    while (DataGame::Use && !DataGame::Use->trainingOff && AutoHarvestZones() <= kTrainingAutoZones)
        co_await ecs::NextFrame{};
    for (;;) {
        co_await CountDown(kDrawEvery);
        // With a chance of 0.2 a draw succeeds on average at the fifth try, about 50 s after the
        // gate opens.
        if (Rand::rnd.NextFloat() < kChance) break;
    }
    UtilsProcessor::EnableBeh(set, T::AI_WorkDefault);
}

ecs::Routine WorkDefault(ecs::Entity set) {
    // The state can change between the request and this start, so it is checked again before
    // anything is spawned.
    if (State() != Tag::GlobalState_None) co_return;
    // The frame is switched on first, so it is already in place when the helicopter appears.
    Simulate(set, true);
    const float u1 = Rand::rnd.NextFloat(), u2 = Rand::rnd.NextFloat();
    // Maps a draw from 0 to 1 onto 0.1 to 0.9 of the view, clear of the edges: 0.25 gives 0.1 +
    // 0.2 = 0.3.
    const Vec3 at = U::PosViewConvertingToPosWorld(engine::Vec2{0.1f + 0.8f * u1, 0.1f + 0.8f * u2});
    // The object comes from its pool with a new entity each time; the template builds that one.
    const ecs::Entity heli = EntityObjects::Spawn(AI::kHelicopterId, at.xy(), true, "Helicopter");
    if (engine::SceneObject* o = EntityObjects::Object(heli)) {
        for (size_t i = 0; i < o->childCount(); ++i) o->child(i)->setActive(true);
        // The pool keeps the last flight's speed.
        if (o->rigidBody) o->rigidBody->velocity = {};
    }
    // From here Current finds the new helicopter, so the trigger holds back the next one while it
    // lives.
    W().add<ComponentEnts>(set).oneEnt = heli;
    co_await ecs::NextFrame{};
}

void Subscribe(ecs::Entity set) {
    // On these same states the helicopter releases itself, while the set survives in pause and can
    // restart later.
    for (int state : {Tag::GlobalState_AuditorOnWork, Tag::GlobalState_BossOnWork, Tag::GlobalState_OnUpgradeBilding,
                      Tag::GlobalState_OnFriendsBilding, Tag::GlobalState_OffAllBeh})
        TemplateState::ThisStateOn(set, state, 0, "отключение себя",
                                   [set] { UtilsProcessor::EnableBeh(set, T::AI_OnPause); });
    TemplateState::ThisStateOn(set, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OnAllBeh", [set] {
        W().delay(Rand::rnd.NextFloat(0.35f, 0.5f), [set] {
            // The set may go during the delay, so it is tested when the delay ends.
            if (Alive(set)) UtilsProcessor::EnableBeh(set, T::AI_OnRestart);
        });
    });
}

} // namespace

namespace AI {

void ModelHelicopterSetAI(ecs::Entity entity) {
    using namespace UtilsProcessor;
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(), entity);
    AddBehaviour(cAI, MakeBehaviour(T::AI_Wander, TriggerOf(TriggerWander), BehaviourOf(Wander), false));
    AddBehaviour(cAI, MakeBehaviour(T::AI_WorkDefault, TriggerOf(TriggerWorkDefault), BehaviourOf(WorkDefault), false));
    Subscribe(entity);
}

} // namespace AI
