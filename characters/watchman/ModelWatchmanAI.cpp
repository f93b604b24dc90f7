/*
 * Builds the watchman's behaviour list and ties it to the game-state key. WatchmanTimer is the
 * state his routines share: above zero he is on duty, otherwise the offer can be made. Trigger
 * routines poll the timer and the key and call EnableBeh; a watched advert fills the timer, which
 * fires the duty trigger, and the duty routine runs it down until the offer comes round again. The
 * key handlers act beside the behaviours, switching his collider and looks when another mode
 * begins.
 */
#include "characters/watchman/ModelWatchmanAI.h"

#include "characters/templates/TemplateState.h"
#include "characters/visitors/UniversalOffer.h"
#include "characters/visitors/Visitor.h"
#include "characters/watchman/ModelWatchmanMono.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/UtilsProcessor.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/MonoGo.h"

namespace {

using T = TypeEnumAI;
using namespace Visitor;

constexpr std::size_t kOffer = 0; // the watchman's entries of the universal banner
constexpr float kOfferDelay = 0.1f;
constexpr int kTrainingMoney = 200;
constexpr double kCheckEvery = 0.05;

ecs::World& W() { return GameWorld(); }
// No game data reads as 0, thus off duty, so the duty trigger keeps waiting.
float Timer() { return DataGame::Use ? DataGame::Use->WatchmanTimer() : 0; }
int Region() { return DataRegion::Use ? DataRegion::Use->iRegion : 0; }

void Show(engine::SceneObject* o, bool show) {
    if (o) o->setActive(show);
}

// On duty: the watchman at work with his countdown. Off duty: his tablet and caption, and by the
// region the look of a guard waiting for work (objects 2 and 3 up to region 2, object 4 in 3).
void WatchmanSetActive(ecs::Entity e, bool onDuty) {
    engine::SceneObject* o = EntityObjects::Object(e);
    ModelWatchmanMono* mono = o ? o->script<ModelWatchmanMono>() : nullptr;
    const int region = Region();
    if (onDuty) {
        ShowObject(e, 0, true);
        if (mono) Show(mono->goWatchmanTimer, true);
        if (region == 3) ShowObject(e, 4, false);
        if (mono) {
            Show(mono->goWatchmanTablet, false);
            Show(mono->goWatchmanTabletTxt, false);
        }
        ShowObject(e, 2, false);
        ShowObject(e, 3, false);
    } else {
        ShowObject(e, 0, false);
        if (mono) Show(mono->goWatchmanTimer, false);
        // Without region data Region() gives 0, which lands here with regions 1 and 2. Above 3
        // both objects are hidden and object 4 is left as it was.
        ShowObject(e, 2, region <= 2);
        ShowObject(e, 3, region <= 2);
        if (region == 3) ShowObject(e, 4, true);
        if (mono) {
            Show(mono->goWatchmanTablet, true);
            Show(mono->goWatchmanTabletTxt, true);
        }
    }
}

// His countdown, tablet and caption too: a hand-over zeroes his timer, and an empty countdown
// would stay on the street until play resumes.
void HideAllObjects(ecs::Entity e) {
    if (MonoGo* go = Objects(e))
        for (std::size_t i = 0; i < go->goList.size(); ++i) ShowObject(e, i, false);
    engine::SceneObject* o = EntityObjects::Object(e);
    if (ModelWatchmanMono* mono = o ? o->script<ModelWatchmanMono>() : nullptr) {
        Show(mono->goWatchmanTimer, false);
        Show(mono->goWatchmanTablet, false);
        Show(mono->goWatchmanTabletTxt, false);
    }
}

// The scheduler leaves him alone while this runs, so he starts untappable and in the off-duty look
// even if his timer is still positive; WorkDefault then changes the look.
ecs::Routine Starter(ecs::Entity e) {
    SetColl(e, false);
    WatchmanSetActive(e, false);
    co_await ecs::NextFrame{};
}

// --- AI_canUse: off duty, tappable

ecs::Routine TriggerCanBuy(ecs::Entity e) {
    co_await ecs::NextFrame{};
    while (Timer() > 0) co_await ecs::NextFrame{};
    // In the tutorial money decides and the key is not checked here: 199 keeps waiting, 200 fires.
    if (DataGame::Use && !DataGame::Use->trainingOff) {
        while (DataGame::Use && DataGame::Use->curMoney < kTrainingMoney) co_await ecs::NextFrame{};
        UtilsProcessor::EnableBeh(e, T::AI_canUse);
        co_return;
    }
    co_await ecs::WaitSeconds{kCheckEvery};
    if (State() != Tag::GlobalState_None) co_return; // the scheduler starts the trigger again
    UtilsProcessor::EnableBeh(e, T::AI_canUse);
}

ecs::Routine CanBuyZone(ecs::Entity e) {
    // Duty may have begun between the trigger firing and this start; then he must not become
    // tappable.
    if (Timer() > 0) co_return;
    SetColl(e, true);
    WatchmanSetActive(e, false);
    // There is no exit from inside: he stays on offer until the routine is stopped.
    for (;;) co_await ecs::NextFrame{};
}

// --- AI_OnTriggerEnter: the offer

void GoOnDuty() {
    DataMetrica::SendMultiEvent("multi_spy");
    // Sets the full duty rather than adding to what is left, and does so before the save mark.
    if (DataGame::Use) DataGame::Use->WatchmanTimer(AI::kWatchmanDuty);
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
    SetState(Tag::GlobalState_OnAllBeh);
}

ecs::Routine OnTriggerEnter(ecs::Entity e) {
    // Off at once, so a second tap cannot land while the offer is pending.
    SetColl(e, false);
    // A tap that another window follows within 0.1 s shows no offer.
    for (float left = kOfferDelay; left > 0; left -= W().time().delta) {
        if (State() != Tag::GlobalState_None) co_return;
        co_await ecs::NextFrame{};
    }
    // The loop checks before each wait, not after the last one. With 0.04 s frames `left` goes
    // 0.1, 0.06, 0.02, -0.02, and a key changed in that last frame is caught only here.
    if (State() != Tag::GlobalState_None) co_return;
    const ecs::Entity banner = UniversalOffer::Open(kOffer, [e](ecs::Entity banner) {
        // Both answers must set the continue flag, or WaitContinue below would hold this behaviour
        // for as long as the entity lives.
        BindOkCancel(banner,
                     Answer(banner, {},
                            [e] {
                                // Duty starts only through the reward callback. The flag is set as
                                // soon as this call returns, so the behaviour's end does not
                                // depend on the advert being watched through.
                                ShowRewardedAd(GoOnDuty);
                                SetContinue(e);
                            }),
                     Decline(banner, [e] { SetContinue(e); }));
    });
    OpenBanner(banner, "watchman");
    co_await WaitContinue(e);
}

// --- AI_WorkDefault: on duty

ecs::Routine TriggerWorkDefault(ecs::Entity e) {
    while (Timer() <= 0) co_await ecs::NextFrame{};
    UtilsProcessor::EnableBeh(e, T::AI_WorkDefault);
}

ecs::Routine WorkDefault(ecs::Entity e) {
    SetColl(e, false);
    WatchmanSetActive(e, true);
    while (DataGame::Use && Timer() > 0) {
        co_await ecs::NextFrame{};
        // The last step can pass a negative value, such as 0.01 - 0.02 = -0.01; the timer tests
        // use > 0 and <= 0, so that still counts as off duty.
        if (DataGame::Use) DataGame::Use->WatchmanTimer(Timer() - W().time().delta);
    }
}

// --- AI_OnPauseCoroutine

ecs::Routine TriggerOnPause(ecs::Entity e) {
    while (State() == Tag::GlobalState_None) co_await ecs::NextFrame{};
    UtilsProcessor::EnableBeh(e, T::AI_OnPauseCoroutine);
}

ecs::Routine OnPause(ecs::Entity e) {
    SetColl(e, false);
    // Nothing here looks at the key; the return to 203 is signalled by the handler in Subscribe.
    for (;;) co_await ecs::NextFrame{};
}

void Subscribe(ecs::Entity e) {
    TemplateState::ThisStateOn(e, Tag::GlobalState_BossOnWork, 0, "GlobalState_BossOnWork", [e] {
        SetColl(e, false);
        HideAllObjects(e);
        // Must follow HideAllObjects, which would hide these two again. They show in every region
        // here, unlike in WatchmanSetActive.
        ShowObject(e, 2, true);
        ShowObject(e, 3, true);
    });
    for (int state : {Tag::GlobalState_AuditorOnWork, Tag::GlobalState_OnUpgradeBilding,
                      Tag::GlobalState_OnFriendsBilding, Tag::GlobalState_OffAllBeh})
        TemplateState::ThisStateOn(e, state, 0, "отключение себя", [e] { SetColl(e, false); });
    TemplateState::ThisStateOn(e, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OnAllBeh", [e] {
        SetColl(e, false);
        // This ends the 211 that GoOnDuty sets. If a window sets 207 during the wait, BackToPlay
        // leaves it in place.
        W().delay(Rand::rnd.NextFloat(0.45f, 0.5f), BackToPlay);
    });
    TemplateState::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None",
                               [e] { UtilsProcessor::EnableBeh(e, T::AI_OnRestart); });
}

} // namespace

namespace AI {

void ModelWatchmanAI(ecs::Entity entity) {
    using namespace UtilsProcessor;
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(entity), entity);
    // The order of these calls is the priority order, so moving one changes what may interrupt
    // what; pause comes last to outrank the rest.
    AddBehaviour(cAI, MakeBehaviour(T::AI_canUse, TriggerOf(TriggerCanBuy), BehaviourOf(CanBuyZone), true));
    // With no trigger of its own, this record fires only through an EnableBeh call from elsewhere.
    AddBehaviour(cAI, MakeBehaviour(T::AI_OnTriggerEnter, {}, BehaviourOf(OnTriggerEnter), false));
    AddBehaviour(cAI, MakeBehaviour(T::AI_WorkDefault, TriggerOf(TriggerWorkDefault), BehaviourOf(WorkDefault), false));
    AddBehaviour(cAI, MakeBehaviour(T::AI_OnPauseCoroutine, TriggerOf(TriggerOnPause), BehaviourOf(OnPause), true));
    Subscribe(entity);
}

} // namespace AI
