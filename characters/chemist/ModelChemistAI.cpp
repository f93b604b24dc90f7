/*
 * Gives the chemist his behaviour set: once the tutorial is over he turns up by chance, stands
 * tappable in the city, and a tap opens a banner offering money for watching an advert. A trigger
 * routine waits and enables AI_canUse, whose own routine then holds him in place until its stop
 * handler hides him again. The sum is drawn once per banner and travels by value through the
 * button and advert callbacks to Pay. Global states steer the rest: leaving GlobalState_None makes
 * him idle, and returning to it restarts him after a short delay.
 */
#include "characters/chemist/ModelChemistAI.h"

#include "characters/chemist/ChemistOffer.h"
#include "characters/templates/TemplateState.h"
#include "characters/visitors/Visitor.h"
#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/TimerSafe.h"
#include "core/UtilsProcessor.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/texts/MonoTxt.h"

namespace {

using T = TypeEnumAI;
using UtilsProcessor::EnableBeh;
using namespace Visitor;

constexpr const char* kBanner = "monoBannerChemist";
constexpr double kAppearanceStep = 15;    // seconds of play between two chances to appear
constexpr float kAppearanceChance = 0.5f; // a draw above it waits another step
constexpr size_t kClose = 1, kWatch = 0;  // the banner's buttons
// Child objects of his object list.
constexpr size_t kAbsentLooks[] = {0, 4};
// Shares no index with kAbsentLooks, so the two sets can be switched in either order.
constexpr size_t kPresentLooks[] = {2, 3, 1};
constexpr int kLastRegionWithAbsentLook = 2;

ecs::World& W() { return GameWorld(); }
DataGame* Game() { return DataGame::Use.get(); }
// Without game data this is false, so his trigger keeps waiting.
bool TrainingOff() { return Game() && Game()->trainingOff; }
// Missing region data counts as region 0, which still has the absent look.
int Region() { return DataRegion::Use ? DataRegion::Use->iRegion : 0; }

void ShowAbsentLooks(ecs::Entity e, bool show) {
    for (size_t i : kAbsentLooks) ShowObject(e, i, show);
}
void ShowPresentLooks(ecs::Entity e, bool show) {
    for (size_t i : kPresentLooks) ShowObject(e, i, show);
}

void EnableSelf(ecs::Entity e) {
    SetColl(e, true);
    ShowAbsentLooks(e, false);
    ShowPresentLooks(e, true);
}

// In region 2 the absent look replaces him; from region 3 on neither set is shown.
void DisableSelf(ecs::Entity e) {
    SetColl(e, false);
    ShowAbsentLooks(e, Region() <= kLastRegionWithAbsentLook);
    ShowPresentLooks(e, false);
}

// The offer from the income of one cycle of all bought buildings.
BigInteger NextOffer(ecs::Entity e) {
    // ChemistOffer changes superBonus through a reference, so call this once per banner: a second
    // call would draw another sum and count another offer.
    ComponentChemist& chemist = W().add<ComponentChemist>(e);
    return ChemistOffer(DataValueUtils::GetProfitAllBuildingSumm(1), chemist.superBonus, Rand::rnd);
}

ecs::Routine Starter() { co_await ecs::NextFrame{}; }

// --- AI_canUse

ecs::Routine TriggerCanBuy(ecs::Entity e) {
    SetColl(e, false);
    ShowAbsentLooks(e, Region() <= kLastRegionWithAbsentLook);
    co_await ecs::NextFrame{};
    while (!TrainingOff()) co_await ecs::NextFrame{};
    // The wait comes before the draw, so he needs at least 15 s of play: draws of 0.8 and then 0.3
    // bring him after about 30 s.
    do {
        // Frame time, so that a paused game does not bring him.
        for (double left = kAppearanceStep; left > 0; left -= W().time().delta) co_await ecs::NextFrame{};
    } while (Rand::rnd.NextFloat() > kAppearanceChance);
    EnableBeh(e, T::AI_canUse);
}

ecs::Routine CanEnable(ecs::Entity e) {
    EnableSelf(e);
    for (;;) co_await ecs::NextFrame{};
}

// --- AI_OnTriggerEnter: the offer

void Pay(const BigInteger& value) {
    DataMetrica::SendMultiEvent("multi_chemist");
    if (Game()) {
        Game()->curMoney += value;
        Save();
    }
    // Set outside the check, so the state moves on even when there is no game data to credit.
    SetState(Tag::GlobalState_OnAllBeh);
}

ecs::Routine OnTriggerEnter(ecs::Entity e) {
    // Off before the banner exists, so that another tap cannot open a second one.
    SetColl(e, false);
    const ecs::Entity banner = StaticBanners::CreateBanner(kBanner, false);
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.button) {
        // Nobody could answer it, and play would stay stopped.
        ServiceWarning("chemist: the banner monoBannerChemist is missing or has no buttons");
        if (W().exists(banner)) W().release(banner);
        co_return;
    }
    // Drawn only after the check above, so a banner that cannot be answered does not advance the
    // super-bonus count.
    const BigInteger valueBonus = NextOffer(e);
    if (parts.txt) {
        parts.txt->LetsShow(true);
        if (!parts.txt->headers.empty() && parts.txt->headers[0] && parts.txt->headers[0]->text)
            parts.txt->headers[0]->text->text = "+ " + DataValueUtils::BigIntToString(valueBonus);
    }
    parts.button->Show(true);
    // The buttons are bound only after the growth, by which time the banner may be gone. The
    // lambda holds its own copy of the sum and needs nothing from this routine's frame.
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [e, banner, valueBonus] {
        if (!Alive(banner)) return;
        BindButton(banner, kClose, Decline(banner, [e] { SetContinue(e); }));
        BindButton(banner, kWatch, Answer(banner, {}, [e, valueBonus] {
                       // The behaviour continues without waiting for Pay, which carries the amount
                       // itself.
                       ShowRewardedAd([valueBonus] { Pay(valueBonus); });
                       SetContinue(e);
                   }));
    });
    co_await ecs::NextFrame{};
    OpenBanner(banner, "chemist");
    // Both answers call SetContinue, which ends this wait; any new way to close the banner must do
    // so too.
    co_await WaitContinue(e);
}

// --- AI_OnPauseCoroutine

ecs::Routine TriggerOnPauseCoroutine(ecs::Entity e) {
    while (State() == Tag::GlobalState_None) co_await ecs::NextFrame{};
    EnableBeh(e, T::AI_OnPauseCoroutine);
}

// Has no exit of its own: it lasts until the scheduler stops it.
ecs::Routine Idle() {
    for (;;) co_await ecs::NextFrame{};
}

} // namespace

namespace AI {

void ModelChemistAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(), entity);
    // Counting from 0 means the first four offers carry no super bonus.
    W().add<ComponentChemist>(entity).superBonus = 0;

    // The order of these calls sets the priority, lowest first: the offer outranks standing in the
    // city, and the pause outranks both.
    UtilsProcessor::AddBehaviour(cAI, Record(
                                          T::AI_canUse, [](ecs::Entity e, T) { return TriggerCanBuy(e); },
                                          [](ecs::Entity e, ecs::Entity, T) { return CanEnable(e); },
                                          [](ecs::Entity e, T name) {
                                              DisableSelf(e);
                                              return StopAndAgree(e, name);
                                          }));
    UtilsProcessor::AddBehaviour(
        cAI, Record(T::AI_OnTriggerEnter, {}, [](ecs::Entity e, ecs::Entity, T) { return OnTriggerEnter(e); }));
    UtilsProcessor::AddBehaviour(cAI, Record(
                                          T::AI_OnPauseCoroutine,
                                          [](ecs::Entity e, T) { return TriggerOnPauseCoroutine(e); },
                                          [](ecs::Entity, ecs::Entity, T) { return Idle(); }, StopAndAgree));

    const ecs::Entity e = entity;
    TemplateState::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None", [e] {
        // He may be released during the delay, hence the check inside the timer.
        TimerSafe::Add(Rand::rnd.NextFloat(0.6f, 0.7f), [e] {
            if (Alive(e)) EnableBeh(e, T::AI_OnRestart);
        });
    });
}

} // namespace AI
