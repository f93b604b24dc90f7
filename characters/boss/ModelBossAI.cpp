#include "characters/boss/ModelBossAI.h"

#include "characters/boss/ComponentBoss.h"
#include "characters/templates/TemplateState.h"
#include "characters/visitors/Visitor.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/IDForTraining.h"
#include "core/Level.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/TimerSafe.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "economy/CityReset.h"
#include "economy/DataConstants.h"
#include "economy/DataDeeds.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/TermWith.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using T = TypeEnumAI;
using Visitor::Alive;
using Visitor::SetState;
using Visitor::ShowPicture;
using Visitor::State;

constexpr const char* kBannerBoss = "Model BannerStartBoss";
constexpr const char* kBalloon = "monoBalloonTxt";
constexpr const char* kFriendsInfo = "monoBannerInfoFriendsInBilding";
// The indexes of "Model BannerStartBoss" that the offer and the closing banner switch on.
constexpr size_t kLabelBoss = 5;
constexpr size_t kHeaderOffer = 4, kHeaderEnd = 5;
constexpr size_t kDesPitch = 3, kDesGangsters = 4, kDesReset = 5;
constexpr size_t kOkOffer = 4, kOkEnd = 3;

// What the behaviours of one boss share beyond his collider and picture group (which Visitor
// finds on his object). Reset on release: none.
struct ComponentBossShared {
    ecs::Entity entToAction;
    engine::ObjectId workHint = 0; // "WorkHint": what to do during the hand-over (may be absent)
    ecs::Entity balloon;
};

ecs::World& W() { return GameWorld(); }
bool TrainingOff() { return DataGame::Use && DataGame::Use->trainingOff; }

void ShowWorkHint(ecs::Entity boss, bool show) {
    const ComponentBossShared* shared = W().get<ComponentBossShared>(boss);
    engine::SceneObject* o =
        (shared && shared->workHint && Level::scene) ? Level::scene->find(shared->workHint) : nullptr;
    if (o) o->setActive(show);
}

// The offer now; 0 without game data.
float Offer() { return DataGame::Use ? DataConstants::GetBossGangstersOffer(*DataGame::Use) : 0.0f; }

// The offer as shown and paid: a whole number (a float beyond the 64-bit range does not convert).
std::uint64_t Whole(float gungsterNum) {
    constexpr float kBeyond = 18446744073709551616.0f;
    if (!(gungsterNum > 0)) return 0;
    return gungsterNum >= kBeyond ? std::numeric_limits<std::uint64_t>::max() : std::uint64_t(gungsterNum);
}

bool AnyZoneBought() {
    if (!DataGame::Use) return false;
    for (const auto& [zone, params] : DataGame::Use->zoneBuildingDict)
        if (params.onBildingZone) return true;
    return false;
}

engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

void ShowText(engine::SceneObject* text, std::string value) {
    if (!text || !text->text) return;
    text->text->text = std::move(value);
    WidgetParts::SetTextEnabled(text, true);
}

// What the hand-over takes, in the words of the very steps that take it.
std::string ResetText() {
    std::string list;
    for (const CityResetStep& step : CityResetSteps()) {
        if (!step.term) continue;
        if (!list.empty()) list += GameLocalization().translate("txt_list_separator");
        list += GameLocalization().translate(step.term);
    }
    return TermWith("txt_training_lessons_091", {{"list", list}});
}

std::string GangstersText(std::uint64_t n) {
    return GameLocalization().translate("txt_des_boss_end") + " +" + std::to_string(n);
}

// "Model BannerStartBoss" with the boss's medallion, its image hidden.
ecs::Entity CreateBossBanner(BannerParts& parts) {
    const ecs::Entity banner = StaticBanners::CreateBanner(kBannerBoss, false);
    parts = BannerParts::Of(banner);
    if (parts.png) parts.png->LetsShow(false);
    if (parts.labels)
        if (engine::SceneObject* label = At(parts.labels->spriteLebelsArr, kLabelBoss))
            WidgetParts::SetImageEnabled(*label, true);
    if (!parts.labels || !parts.txt) ServiceWarning("boss: the banner Model BannerStartBoss is missing or incomplete");
    return banner;
}

bool Answerable(ecs::Entity banner, bool withCancel) {
    MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
    return labels && labels->Ok() && (!withCancel || labels->Cancel());
}

// ---- start

ecs::Routine Starter(ecs::Entity boss) {
    Visitor::SetColl(boss, false);
    co_await ecs::NextFrame{};
}

// ---- AI_canUse

ecs::Routine TriggerCanBuy(ecs::Entity boss) {
    if (!TrainingOff()) ShowPicture(boss, true);
    // The tutorial introduces him itself (its last lesson fires AI_canUse).
    while (Alive(IDForTraining::entChiefTraining) && !TrainingOff()) co_await ecs::NextFrame{};
    for (;;) {
        ComponentBoss* cBoss = W().get<ComponentBoss>(boss);
        if (!cBoss) co_return;
        // Recomputed every time, not only below 1: after a hand-over (or a new region) a stale
        // offer would bring him back for nothing, and accepting would reset the city for 0.
        cBoss->gungsterNum = Offer();
        if (cBoss->gungsterNum >= 1) {
            UtilsProcessor::EnableBeh(boss, T::AI_canUse);
            co_await ecs::NextFrame{};
            co_return;
        }
        co_await ecs::NextFrame{};
    }
}

// He stands in the city only while the city is worth a whole gangster to him: the tutorial's
// last lesson calls him out whatever it is worth, and an offer of nothing would take the city
// for nothing.
ecs::Routine CanEnable(ecs::Entity boss) {
    if (Whole(Offer()) == 0) {
        ShowPicture(boss, false);
        co_return; // his trigger waits for a worthwhile city
    }
    co_await Visitor::Tappable(boss);
}

// ---- AI_OnTriggerEnter: the offer

ecs::Routine BuyZoneStart(ecs::Entity boss) {
    Visitor::SetColl(boss, false);
    ComponentBoss* cBoss = W().get<ComponentBoss>(boss);
    if (!cBoss) co_return;
    cBoss->gungsterNum = 0;
    cBoss->gungsterNum = Offer();
    if (Whole(cBoss->gungsterNum) == 0) {
        ShowPicture(boss, false);
        co_return; // the city fell below a gangster since he showed himself: no offer
    }

    BannerParts parts;
    const ecs::Entity banner = CreateBossBanner(parts);
    if (parts.txt) {
        WidgetParts::SetTextEnabled(At(parts.txt->headers, kHeaderOffer), true);
        ShowText(At(parts.txt->descriptionsSmall, kDesPitch), GameLocalization().translate("txt_des_boss"));
        ShowText(At(parts.txt->descriptionsSmall, kDesGangsters), GangstersText(Whole(cBoss->gungsterNum)));
        ShowText(At(parts.txt->descriptionsSmall, kDesReset), ResetText());
        WidgetParts::SetTextEnabled(At(parts.txt->okeys, kOkOffer), true);
    }
    if (!Answerable(banner, true)) {
        StaticBanners::ShrinkAndRelease(banner, 0);
        co_return; // nobody could answer it
    }
    // One answer per offer (Visitor::Answer): OK and then Cancel within the button delay would
    // reset the city and then resume play in the middle of the hand-over.
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [boss, banner] {
        if (!Alive(banner)) return;
        Legat cancel = Visitor::Decline(banner, [boss] { Visitor::SetContinue(boss); });
        Legat ok = Visitor::Answer(banner, {}, [boss] {
            DataMetrica::SendMultiEvent("multi_boss");
            CountDeed(&DataDeeds::handOvers);
            Visitor::SetContinue(boss);
            UtilsProcessor::EnableBeh(boss, T::AI_WorkDefault);
            SetState(Tag::GlobalState_BossOnWork);
        });
        Visitor::BindOkCancel(banner, std::move(ok), std::move(cancel));
    });
    Visitor::OpenBanner(banner, "boss offer");
    co_await Visitor::WaitContinue(boss);
}

// ---- AI_WorkDefault: the reset and the hand-over

ecs::Routine WorkDefault(ecs::Entity boss) {
    ShowPicture(boss, false);
    ComponentBoss* cBoss = W().get<ComponentBoss>(boss);
    if (!cBoss || !DataGame::Use) co_return;
    const std::uint64_t n = Whole(cBoss->gungsterNum);
    CityReset(*DataGame::Use);
    MoneyGangsters& gangsters = DataGame::Use->moneyGangsters;
    gangsters.TempMoneyGangstersBossWork(gangsters.TempMoneyGangstersBossWork() + n);
    const std::uint64_t before = gangsters.ValMoneyGangsters();

    // The player hands the buildings over, three taps each (their side of it).
    ShowWorkHint(boss, true);
    while (AnyZoneBought()) co_await ecs::NextFrame{};
    ShowWorkHint(boss, false);
    if (!DataGame::Use) co_return;
    const MoneyGangsters& paid = DataGame::Use->moneyGangsters;
    const std::uint64_t total = paid.ValMoneyGangsters() > before ? paid.ValMoneyGangsters() - before : 0;
    Visitor::Save();

    BannerParts parts;
    const ecs::Entity banner = CreateBossBanner(parts);
    if (parts.txt) {
        WidgetParts::SetTextEnabled(At(parts.txt->headers, kHeaderEnd), true);
        ShowText(At(parts.txt->descriptionsSmall, kDesGangsters), GangstersText(total));
        WidgetParts::SetTextEnabled(At(parts.txt->okeys, kOkEnd), true);
    }
    if (parts.labels && parts.labels->goCancelActorView) {
        parts.labels->goCancelActorView->setActive(false);
        // The one button left takes the middle.
        if (parts.labels->goOkActorView) parts.labels->goOkActorView->localPosition.x = 0;
    }
    if (!Answerable(banner, false)) {
        StaticBanners::ShrinkAndRelease(banner, 0);
        SetState(Tag::GlobalState_OnAllBeh); // nobody could close it
        co_return;
    }
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [banner] {
        if (!Alive(banner)) return;
        Visitor::BindOkCancel(banner,
                              Visitor::Answer(banner, {},
                                              [banner] {
                                                  MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
                                                  if (labels && labels->goCancelActorView)
                                                      labels->goCancelActorView->setActive(true);
                                                  WindowStack::EndMode(); // the hand-over is over
                                              }),
                              nullptr);
    });
    Visitor::OpenBanner(banner, "boss end");
}

// ---- GlobalState_OffAllBeh

ecs::Routine OffAllBeh(ecs::Entity boss) {
    if (Alive(boss)) ShowPicture(boss, false);
    for (;;) co_await ecs::NextFrame{};
}

// ---- AI_Wander: the speech balloon while the friends panel is open

ecs::Routine TriggerWander(ecs::Entity boss) {
    while (State() != Tag::GlobalState_OnFriendsBilding) co_await ecs::NextFrame{};
    UtilsProcessor::EnableBeh(boss, T::AI_Wander);
}

bool FriendsInfoOpen() {
    const engine::SceneObject* info = Level::scene ? Level::scene->findByName(kFriendsInfo) : nullptr;
    return info && info->activeInHierarchy();
}

void ReleaseBalloon(ecs::Entity boss) {
    ComponentBossShared* shared = W().get<ComponentBossShared>(boss);
    if (!shared) return;
    if (Alive(shared->balloon)) W().release(shared->balloon);
    shared->balloon = ecs::kNoEntity;
}

void ShowBalloon(ecs::Entity balloon) {
    BannerParts parts = BannerParts::Of(balloon);
    if (parts.txt) {
        if (engine::SceneObject* des = At(parts.txt->descriptionsBig, 0); des && des->text)
            des->text->text = GameLocalization().translate("txt_button_Facebook");
        parts.txt->LetsShow(true);
    }
    if (parts.go) parts.go->ShowAllGO(true);
    if (parts.png) parts.png->LetsShow(true);
}

ecs::Routine Wander(ecs::Entity boss) {
    Visitor::SetColl(boss, false);
    ShowPicture(boss, true);
    ReleaseBalloon(boss);
    const ecs::Entity balloon = EntityObjects::Spawn(kBalloon, StaticBanners::BannerPosition(), false);
    ShowBalloon(balloon);
    if (ComponentBossShared* shared = W().get<ComponentBossShared>(boss)) shared->balloon = balloon;
    // The first visit's window about friends opens over the city a moment later and says the
    // same: the balloon waits unseen until it closes rather than peek out from under it.
    for (;;) {
        if (engine::SceneObject* o = EntityObjects::Object(balloon)) {
            const bool show = !FriendsInfoOpen();
            if (o->activeSelf() != show) {
                o->setActive(show);
                if (show) ShowBalloon(balloon); // waking its parts hides them again
            }
        }
        co_await ecs::NextFrame{};
    }
}

// He hides again with his balloon: when the offer is worth a gangster AI_canUse shows him at
// once, and otherwise he would stand there untappable.
bool StopWander(ecs::Entity boss, TypeEnumAI name) {
    ReleaseBalloon(boss);
    ShowPicture(boss, false);
    return Visitor::StopAndAgree(boss, name);
}

// ---- set-up

BehaviourFactory Routine(ecs::Routine (*routine)(ecs::Entity)) {
    return [routine](ecs::Entity e, ecs::Entity, TypeEnumAI) { return routine(e); };
}

TriggerFactory Trigger(ecs::Routine (*routine)(ecs::Entity)) {
    return [routine](ecs::Entity e, TypeEnumAI) { return routine(e); };
}

void Subscribe(ecs::Entity boss) {
    using TemplateState::ThisStateOn;
    auto pause = [boss] {
        if (!TrainingOff()) return;
        ShowPicture(boss, false);
        UtilsProcessor::EnableBeh(boss, T::AI_OnPause);
    };
    ThisStateOn(boss, Tag::GlobalState_AuditorOnWork, 0, "GlobalState_OnBannerOffAll", pause);
    ThisStateOn(boss, Tag::GlobalState_OnUpgradeBilding, 0, "GlobalState_OnBannerOffAll", pause);
    ThisStateOn(boss, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OffBannerOnAll", [boss] {
        if (!TrainingOff()) return;
        UtilsProcessor::EnableBeh(boss, T::AI_OnRestart);
        TimerSafe::Add(Rand::rnd.NextFloat(0.35f, 0.5f), Visitor::BackToPlay);
    });
    ThisStateOn(boss, Tag::GlobalState_OffAllBeh, 0, "GlobalState_OnBannerOffAll",
                [boss] { UtilsProcessor::EnableBeh(boss, T::GlobalState_OffAllBeh); });
    ThisStateOn(boss, Tag::GlobalState_None, 0, "GlobalState_OffBannerOnAll",
                [boss] { UtilsProcessor::EnableBeh(boss, T::AI_OnRestart); });
}

} // namespace

namespace AI {

void ModelBossAI(ecs::Entity entity) {
    ecs::World& w = W();
    ComponentBossShared& shared = w.add<ComponentBossShared>(entity);
    shared.entToAction = entity;
    if (engine::SceneObject* object = EntityObjects::Object(entity))
        if (engine::SceneObject* hint = object->find("WorkHint")) {
            shared.workHint = hint->id();
            hint->setActive(false);
        }

    ComponentAI& cAI = w.add<ComponentAI>(entity);
    cAI.handleStarter = w.run(Starter(entity), entity);
    using Visitor::Record;
    UtilsProcessor::AddBehaviour(
        cAI, Record(T::AI_canUse, Trigger(TriggerCanBuy), Routine(CanEnable), Visitor::StopAndAgree));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnTriggerEnter, {}, Routine(BuyZoneStart)));
    UtilsProcessor::AddBehaviour(cAI, Record(T::GlobalState_OffAllBeh, {}, Routine(OffAllBeh), Visitor::StopAndAgree));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_WorkDefault, {}, Routine(WorkDefault)));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_Wander, Trigger(TriggerWander), Routine(Wander), StopWander));
    Subscribe(entity);
}

} // namespace AI
