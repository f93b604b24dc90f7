/*
 * Drives a helicopter that drifts over the city and, when its offer is taken, pays out a stretch
 * of production. Two behaviours share the entity's body and its continue flag: the flight pushes
 * the body and waits on the flag, and the offer opens the universal banner and waits on the same
 * flag until it is declined or paid. Game-state subscriptions run beside them, releasing the
 * helicopter when another activity takes over, or showing it again and restarting its behaviours
 * when all behaviours are switched back on.
 */
#include "characters/helicopters/ModelHelicopterAI.h"

#include "characters/templates/TemplateState.h"
#include "characters/visitors/UniversalOffer.h"
#include "characters/visitors/Visitor.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/UtilsProcessor.h"
#include "core/movement/ComponentMoveRbImpulse.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/U.h"
#include "core/utils/UtilsComponent.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/PilesPaid.h"
#include "ui/banners/StaticBanners.h"
#include "ui/texts/TimeSkipPreview.h"

#include <limits>

namespace {

using T = TypeEnumAI;
using namespace Visitor;

constexpr std::size_t kOffer = 1; // the helicopter's entries of the universal banner
constexpr float kForceMin = 80, kForceMax = 200;

ecs::World& W() { return GameWorld(); }

// Null when the entity has no ComponentObject, so callers must test the result.
engine::RigidBody* Body(ecs::Entity e) {
    const ComponentObject* o = W().get<ComponentObject>(e);
    return o ? UtilsComponent::Rigidbody(*o) : nullptr;
}

// Removing the push component does not clear the velocity it gave, so whoever ends a push must
// call this too, or the body drifts on.
void StopBody(ecs::Entity e) {
    if (engine::RigidBody* rb = Body(e)) {
        rb->velocity = {};
        rb->angularVelocity = 0;
    }
}

// The picture group and the rotor's exhaust, on the helicopter's object or below.
void ShowPictureAndParticles(ecs::Entity e) {
    ShowPicture(e, true);
    engine::SceneObject* o = EntityObjects::Object(e);
    for (size_t i = 0; o && i < o->childCount(); ++i)
        if (engine::SceneObject* c = o->child(i); c->particles) c->particles->play();
}

// The art faces left: it turns to face the way it flies.
void FaceTheWay(ecs::Entity e, float dx) {
    // The flip is written both ways, so a turn back is undone: dx 0.6 flips the art, dx -0.6 or
    // exactly 0 restores it.
    if (MonoPng* png = Picture(e))
        for (engine::SceneObject* s : png->sprites)
            if (s && s->sprite) s->sprite->flipX = dx > 0;
}

void ShowAllChildren(ecs::Entity e) {
    engine::SceneObject* o = EntityObjects::Object(e);
    for (size_t i = 0; o && i < o->childCount(); ++i) o->child(i)->setActive(true);
}

// Starts the flight directly, without waiting for the behaviour's own trigger.
ecs::Routine Starter(ecs::Entity e) {
    UtilsProcessor::EnableBeh(e, T::AI_Wander);
    co_await ecs::NextFrame{};
}

// --- AI_Wander: the flight

ecs::Routine TriggerWander(ecs::Entity e) {
    UtilsProcessor::EnableBeh(e, T::AI_Wander);
    co_return;
}

// Each pass makes one push. It first waits out any push still on the entity, then adds its own and
// sleeps until that push's end callback sets the continue flag, which leads to a new direction and
// force.
ecs::Routine Wander(ecs::Entity e) {
    ShowPictureAndParticles(e);
    for (;;) {
        const Vec3 direction = U::RandomDirection();
        const float force = U::RandomRange(kForceMin, kForceMax);
        co_await ecs::NextFrame{};
        while (W().has<ComponentMoveRbImpulse>(e)) co_await ecs::NextFrame{};
        FaceTheWay(e, direction.x);
        // No time limit: the push keeps its velocity until something it meets turns it.
        W().add<ComponentMoveRbImpulse>(e).ComponentInit(force, direction, std::numeric_limits<float>::infinity(), [e] {
            W().remove<ComponentMoveRbImpulse>(e);
            StopBody(e);
            SetContinue(e);
        });
        co_await WaitContinue(e);
    }
}

// The routine is stopped first, so it cannot add another push after this one is removed. The body
// is halted only if a push was present.
bool StopFlight(ecs::Entity e, T) {
    UtilsProcessor::StopThisBeh(e);
    if (W().has<ComponentMoveRbImpulse>(e)) {
        W().remove<ComponentMoveRbImpulse>(e);
        StopBody(e);
    }
    return true;
}

// --- AI_OnTriggerEnter: the offer

void PayQuarterHour(ecs::Entity e) {
    DataMetrica::SendMultiEvent("multi_helicopter");
    // The piles must be read before ItemTimeUp changes them, since Show needs the amounts from
    // before the payment.
    const PilesPaid::Piles before = PilesPaid::Now();
    if (DataGame::Use) DataGame::Use->ItemTimeUp(AI::kHelicopterTimeUp);
    PilesPaid::Show(before, StaticBanners::BannerPosition());
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
    SetState(Tag::GlobalState_OnAllBeh);
    SetContinue(e);
}

ecs::Routine OnTriggerEnter(ecs::Entity e) {
    const ecs::Entity banner = UniversalOffer::Open(
        kOffer,
        [e](ecs::Entity banner) {
            // The banner goes when it has shrunk, whatever the advert does: one left behind at scale 0
            // would hold a pooled banner for good.
            BindOkCancel(banner, Answer(banner, {}, [e] { ShowRewardedAd([e] { PayQuarterHour(e); }); }),
                         Decline(banner, [e] { SetContinue(e); }));
        },
        DataGame::Use ? TimeSkipPreview(*DataGame::Use, AI::kHelicopterTimeUp) : std::string());
    OpenBanner(banner, "helicopter");
    // Keeps this behaviour running while the banner is up; declining or PayQuarterHour sets the
    // flag that ends it.
    co_await WaitContinue(e);
}

void Subscribe(ecs::Entity e) {
    for (int state : {Tag::GlobalState_AuditorOnWork, Tag::GlobalState_BossOnWork, Tag::GlobalState_OnUpgradeBilding,
                      Tag::GlobalState_OnFriendsBilding, Tag::GlobalState_OffAllBeh})
        TemplateState::ThisStateOn(e, state, 0, "отключение себя", [e] { W().release(e); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OnAllBeh", [e] {
        ShowPicture(e, true);
        ShowAllChildren(e);
        W().delay(Rand::rnd.NextFloat(0.35f, 0.5f), [e] {
            // Runs before the Alive test on purpose of order: play resumes even if the helicopter
            // was released during the delay, while enabling a behaviour needs a living entity.
            BackToPlay();
            if (Alive(e)) UtilsProcessor::EnableBeh(e, T::AI_OnRestart);
        });
    });
}

} // namespace

namespace AI {

void ModelHelicopterAI(ecs::Entity entity) {
    using namespace UtilsProcessor;
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(entity), entity);
    Behaviour flight = MakeBehaviour(T::AI_Wander, TriggerOf(TriggerWander), BehaviourOf(Wander), true);
    flight.killBehaviour = StopFlight;
    // The order of adding is the priority order, lowest first, so the flight must go in before the
    // offer.
    AddBehaviour(cAI, std::move(flight));
    AddBehaviour(cAI, MakeBehaviour(T::AI_OnTriggerEnter, {}, BehaviourOf(OnTriggerEnter), false));
    Subscribe(entity);
}

} // namespace AI
