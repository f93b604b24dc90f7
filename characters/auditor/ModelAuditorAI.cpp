/*
 * Runs the auditor as behaviours that hand over to one another through enabled behaviours, the
 * game state and the audit timer. Once a zone is bought the auditor can be tapped, and the offer
 * banner opens and waits for an answer. Accepting asks for a rewarded advert, whose reward sets
 * the timer; the work behaviour polls that timer, counts it down, pays the player's gain a second
 * time and shows the result. Reactions to the game state hide the auditor in other modes and
 * restart it afterwards. ModelAuditorAI registers all of this on the entity.
 */
#include "characters/auditor/ModelAuditorAI.h"

#include "characters/templates/TemplateState.h"
#include "characters/visitors/Visitor.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/TimerSafe.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "core/effects/Ut_Buffers.h"
#include "core/movement/ComponentMoveBezier.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/U.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/ShortestDecimal.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/MonoTxtParamsInsert.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using T = TypeEnumAI;
using UtilsProcessor::EnableBeh;
using namespace Visitor;

constexpr const char* kBanner = "Model BannerUniversal";
constexpr const char* kInfoTimer = "InfoTimer";
constexpr const char* kWeapon = "Model AnimWeapon";
constexpr const char* kWeaponTemplate = "AnimWeapon";

constexpr int kAuditSteps = 8; // the countdown's steps of about a second
constexpr double kSecondCompletion = 0.5;
// What the offer and the result switch on in the universal banner.
constexpr size_t kOfferLabel = 2, kOfferHeader = 2, kOfferDescriptionBig = 0, kOfferOk = 2;
constexpr size_t kResultLabelAuditor = 3, kResultLabelMoney = 4, kResultHeader = 3, kResultDescriptionSmall = 2,
                 kResultOk = 3;
constexpr engine::Vec2 kTimerView{0.5f, 0.8f}, kTimerViewTraining{0.5f, 0.9f};
constexpr engine::Vec2 kBurstView{0.35f, 0.45f};
constexpr float kBurstRadius = 300;
const engine::Sorting kBurstSorting{"Banners", 20};
constexpr engine::Vec2 kBurstScale{0.6f, 0.6f}; // small flashes, so the banner still reads
constexpr engine::Vec2 kResultChildScale{0.48f, 0.48f};

ecs::World& W() { return GameWorld(); }
DataGame* Game() { return DataGame::Use.get(); }

bool AnyZoneBought() {
    if (!Game()) return false;
    for (const auto& [zone, params] : Game()->zoneBuildingDict)
        if (params.onBildingZone) return true;
    return false;
}

// Gives null past the end of the list, so a banner with fewer child objects than expected is not
// read out of bounds.
engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

void Hide(ecs::Entity e) {
    SetColl(e, false);
    ShowPicture(e, false);
    EnableBeh(e, T::AI_OnPause);
}

// The advert's reward: the audit starts. Set twice, 0.5 s apart, so that a state set by the
// advert's own ending does not leave the audit out of 208.
void StartAudit() {
    auto start = [] {
        if (Game()) Game()->AuditorTimer(kAuditSteps);
        SetState(Tag::GlobalState_AuditorOnWork);
    };
    start();
    // The second run also sets the timer back to 8. The first step of the countdown takes a
    // second, so at 0.5 s nothing has been subtracted yet and the audit gets no longer.
    TimerSafe::Add(float(kSecondCompletion), start);
}

// The texts of a banner read their parameters again once the opener has set them.
void SetStartParameter(MonoTxtParamsInsert* params) {
    if (!params) return;
    params->num_auditor_start = kAuditSteps;
    GameLocalization().relocalizeAll();
}

// The auditor has nothing to prepare, so its start routine just lets one frame pass.
ecs::Routine Starter() { co_await ecs::NextFrame{}; }

// --- AI_canUse

ecs::Routine TriggerCanBuy(ecs::Entity e) {
    for (;;) {
        // The answer is taken before the wait and used after it, so even with a zone already
        // bought the behaviour is enabled a frame after this routine starts.
        const bool bought = AnyZoneBought();
        co_await ecs::NextFrame{};
        if (bought) {
            EnableBeh(e, T::AI_canUse);
            co_return;
        }
    }
}

// --- AI_OnTriggerEnter: the offer

ecs::Routine BuyZoneStart(ecs::Entity e) {
    // The collider goes off first, so that the auditor takes no second tap while the offer is
    // open. The routine then stays in WaitContinue until one of the two answers calls SetContinue,
    // which is why both of them must do so.
    SetColl(e, false);
    const ecs::Entity banner = StaticBanners::CreateBanner(kBanner, true);
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.labels) {
        // Nobody could answer it, and play would stay stopped.
        ServiceWarning("auditor: the banner Model BannerUniversal is missing or has no label widget");
        if (W().exists(banner)) W().release(banner);
        SetState(Tag::GlobalState_OnAllBeh);
        co_return;
    }
    parts.labels->ShowImg(false);
    BannerParts::ShowImageAt(parts.labels->spriteLebelsArr, kOfferLabel);
    if (parts.png) BannerParts::ShowImageAt(parts.png->images, 0);
    // A pooled banner may come back from a result with its first child object still shown.
    if (parts.go) MonoGoAccessories::SetActiveGO(At(parts.go->goList, 0), false);
    SetStartParameter(parts.params);
    if (parts.txt) {
        BannerParts::ShowTextAt(parts.txt->headers, kOfferHeader);
        BannerParts::ShowTextAt(parts.txt->descriptionsBig, kOfferDescriptionBig);
        BannerParts::ShowTextAt(parts.txt->okeys, kOfferOk);
    }
    // The buttons are bound in the callback of Grow, not at once. The banner may have gone by
    // then, hence the check before binding.
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [e, banner] {
        if (!Alive(banner)) return;
        BindOkCancel(banner,
                     Answer(banner, {},
                            [e] {
                                // SetContinue follows the request for the advert and does not wait
                                // for its reward. The offer's routine can therefore end without an
                                // audit; StartAudit alone sets the timer that begins one.
                                ShowRewardedAd(StartAudit);
                                SetContinue(e);
                            }),
                     Decline(banner, [e] { SetContinue(e); }));
    });
    OpenBanner(banner, "auditor");
    // This state already holds while the offer is open, so it does not prove that an audit is
    // running. The non-zero timer does, and TriggerWorkDefault waits for that.
    SetState(Tag::GlobalState_AuditorOnWork);
    co_await WaitContinue(e);
    co_await ecs::WaitSeconds{0.1};
}

// --- AI_WorkDefault: the audit

ecs::Routine TriggerWorkDefault(ecs::Entity e) {
    while (!Game() || Game()->AuditorTimer() == 0) co_await ecs::NextFrame{};
    // Any non-zero timer will do, so an audit whose timer is already set when this trigger starts
    // is picked up as well.
    EnableBeh(e, T::AI_WorkDefault);
}

// The caller owns the returned label and has to release it; WorkDefault does so after each second
// and spawns a new one for the next number.
ecs::Entity ShowCountdown(float value) {
    const bool training = Game() && !Game()->trainingOff;
    const Vec3 at = U::PosViewConvertingToPosWorld(training ? kTimerViewTraining : kTimerView);
    const ecs::Entity label = EntityObjects::Spawn(kInfoTimer, at.xy(), true);
    if (engine::SceneObject* o = EntityObjects::Object(label))
        if (MonoTxt* txt = o->script<MonoTxt>(); txt && !txt->headers.empty() && txt->headers[0]) {
            BannerParts::ShowTextAt(txt->headers, 0);
            if (txt->headers[0]->text) txt->headers[0]->text->text = ShortestDecimal(value);
        }
    return label;
}

// A weapon flies in a straight line from the spawn point to a random point of the circle of
// kBurstRadius around it, and goes.
void ThrowWeapon(Vec3 from, float seconds) {
    const ecs::Entity weapon = EntityObjects::Spawn(kWeapon, from.xy(), true, kWeaponTemplate);
    engine::SceneObject* o = EntityObjects::Object(weapon);
    if (!o || !W().has<ComponentObject>(weapon)) return;
    // The flight places it; its body would fall meanwhile.
    if (o->rigidBody) o->rigidBody->simulated = false;
    o->localScale = kBurstScale;
    if (o->childCount() > 0) {
        engine::SceneObject* flash = o->child(0);
        flash->setActive(true);
        // Out of the result banner's picture, in front of the banner.
        if (flash->sprite) flash->sprite->sorting = kBurstSorting;
    }
    // The square root spreads the targets evenly over the circle's area; without it they would
    // crowd around the centre. A random 0.25 gives a radius of 150, half of 300, and the circle
    // inside that radius is a quarter of the whole.
    const float r = kBurstRadius * std::sqrt(Rand::rnd.NextFloat());
    const float phi = Rand::rnd.NextFloat(0, 2 * std::numbers::pi_v<float>);
    ComponentMoveBezier& move = W().add<ComponentMoveBezier>(weapon);
    // Assigning a fresh value first leaves the fields that are not set below at their defaults.
    move = ComponentMoveBezier{};
    move.typeBezier = TypeBezier::n1;
    move.posToMove = {from, {from.x + r * std::cos(phi), from.y + r * std::sin(phi), from.z}, {}};
    move.timeToFinish = seconds;
    // The weapon is captured as an entity, not as an object pointer, and checked, because it may
    // have been released before its flight ends.
    move.callBack = [weapon] {
        if (W().exists(weapon)) W().release(weapon);
    };
}

// Fills the result banner from the same model as the offer. The amount in paid is display text
// here; the money has been booked by WorkDefault before the call.
void ShowResult(ecs::Entity banner, const BigInteger& paid) {
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.labels) return;
    parts.labels->ShowImg(false);
    BannerParts::ShowImageAt(parts.labels->spriteLebelsArr, kResultLabelAuditor);
    BannerParts::ShowImageAt(parts.labels->spriteLebelsArr, kResultLabelMoney);
    if (parts.params) {
        parts.params->num_auditor_end = DataValueUtils::BigIntToString(paid);
        GameLocalization().relocalizeAll();
    }
    if (parts.txt) {
        BannerParts::ShowTextAt(parts.txt->headers, kResultHeader);
        BannerParts::ShowTextAt(parts.txt->descriptionsSmall, kResultDescriptionSmall);
        BannerParts::ShowTextAt(parts.txt->okeys, kResultOk);
    }
    if (parts.go)
        if (engine::SceneObject* child = At(parts.go->goList, 0)) {
            child->localScale = {1, 1}; // a pooled banner kept the last burst's scale
            MonoGoAccessories::SetActiveGO(child, true);
        }
    // The result has a single answer. Since the pooled banner may serve as an offer next, the OK
    // handler in WorkDefault shows this button again.
    if (parts.labels->goCancelActorView) parts.labels->goCancelActorView->setActive(false);
}

// Counts the timer down, then pays and shows the result. The game record is looked up again after
// each wait in the countdown, since it may have been dropped meanwhile; the routine then ends
// without paying.
ecs::Routine WorkDefault(ecs::Entity e) {
    if (!Game()) co_return;
    DataMetrica::SendMultiEvent("multi_auditor");
    ShowPicture(e, false);
    // The gain is measured against the balance on entry, so this must be read before the
    // countdown. From 1000 to 1400 the gain is 400: the balance becomes 1800 and the banner
    // reports 800, the earnings and the bonus together. Had the balance fallen to 900, the gain
    // would count as 0.
    const BigInteger start = Game()->curMoney;
    for (;;) {
        // The number is shown before it is reduced, so a timer of 8 displays 8 down to 1 and the
        // loop leaves at 0 without showing it. The end test is an exact comparison, which whole
        // steps of 1 from a whole number meet.
        const ecs::Entity label = ShowCountdown(Game()->AuditorTimer());
        co_await ecs::WaitSeconds{1};
        if (W().exists(label)) W().release(label);
        if (!Game()) co_return;
        Game()->AuditorTimer(Game()->AuditorTimer() - 1);
        co_await ecs::NextFrame{};
        if (!Game()) co_return;
        if (Game()->AuditorTimer() == 0) break;
    }

    // What was spent during the audit is not taken a second time: the audit pays, never costs.
    BigInteger gain = Game()->curMoney - start;
    if (gain < 0) gain = 0;
    Game()->curMoney += gain;
    // The money is booked and saved before the banner opens, so the payment does not depend on the
    // OK tap.
    Save();

    const ecs::Entity banner = StaticBanners::CreateBanner(kBanner, true);
    ShowResult(banner, gain * 2);
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [banner] {
        if (!Alive(banner)) return;
        BindOkCancel(banner,
                     Answer(banner, {},
                            [banner] {
                                MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
                                if (labels && labels->goCancelActorView) labels->goCancelActorView->setActive(true);
                                WindowStack::EndMode(); // the audit is over
                            }),
                     nullptr);
    });
    OpenBanner(banner, "auditor result");
    co_await ecs::WaitSeconds{0.3};

    // One duration serves both the banner child's shrinking and the flight of the weapons, which
    // keeps the two parts of the burst in step.
    const float seconds = Rand::rnd.NextFloat(0.4f, 0.6f);
    if (MonoGo* go = BannerParts::Of(banner).go)
        if (engine::SceneObject* child = At(go->goList, 0))
            Ut::AddBufferResizeObjectDown(child, kResultChildScale, seconds);
    const int count = Rand::rnd.NextInt(20, 30);
    const Vec3 from = U::PosViewConvertingToPosWorld(kBurstView);
    for (int i = 0; i < count; ++i) ThrowWeapon(from, seconds);
}

} // namespace

namespace AI {

void ModelAuditorAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(), entity);

    UtilsProcessor::AddBehaviour(cAI, Record(
                                          T::AI_canUse, [](ecs::Entity e, T) { return TriggerCanBuy(e); },
                                          [](ecs::Entity e, ecs::Entity, T) { return Tappable(e); }, StopAndAgree));
    // No trigger routine is given, so nothing in this list raises the offer by itself; it has to
    // be enabled from outside, unlike the behaviours before and after it.
    UtilsProcessor::AddBehaviour(
        cAI, Record(T::AI_OnTriggerEnter, {}, [](ecs::Entity e, ecs::Entity, T) { return BuyZoneStart(e); }));
    UtilsProcessor::AddBehaviour(cAI, Record(
                                          T::AI_WorkDefault, [](ecs::Entity e, T) { return TriggerWorkDefault(e); },
                                          [](ecs::Entity e, ecs::Entity, T) { return WorkDefault(e); }));

    const ecs::Entity e = entity;
    // GlobalState_AuditorOnWork is left out of these states on purpose: the auditor sets it for
    // its own offer and audit, and Hide would raise AI_OnPause in the middle of them.
    for (int state : {Tag::GlobalState_BossOnWork, Tag::GlobalState_OnUpgradeBilding, Tag::GlobalState_OnFriendsBilding,
                      Tag::GlobalState_OffAllBeh})
        TemplateState::ThisStateOn(e, state, 0, "отключение себя", [e] { Hide(e); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OnAllBeh", [e] {
        SetColl(e, false);
        // The collider stays off during this random delay, so a tap cannot arrive ahead of the
        // restart. The entity may go in the meantime, hence the check; BackToPlay stands outside
        // it and runs either way.
        TimerSafe::Add(Rand::rnd.NextFloat(0.35f, 0.5f), [e] {
            if (Alive(e)) EnableBeh(e, T::AI_OnRestart);
            BackToPlay();
        });
    });
    // Here the restart comes at once, without the delay or the call to BackToPlay used for
    // GlobalState_OnAllBeh.
    TemplateState::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None", [e] { EnableBeh(e, T::AI_OnRestart); });
}

} // namespace AI
