#include "characters/boss/ModelBossAI.h"

#include "characters/boss/ComponentBoss.h"
#include "characters/templates/TemplateParts.h"
#include "characters/templates/TemplateState.h"
#include "core/Chief.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Level.h"
#include "core/Rand.h"
#include "core/Tag.h"
#include "core/TimerSafe.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "economy/CityReset.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "services/ServiceLog.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using T = TypeEnumAI;

constexpr const char* kBannerBoss = "Model BannerStartBoss";
constexpr const char* kBalloon = "monoBalloonTxt";
// The indexes of "Model BannerStartBoss" that the offer and the closing banner switch on.
constexpr size_t kLabelBoss = 5;
constexpr size_t kHeaderOffer = 4, kHeaderEnd = 5;
constexpr size_t kDesPitch = 3, kDesGangsters = 4, kDesReset = 5;
constexpr size_t kOkOffer = 4, kOkEnd = 3;

// What the behaviours of one boss share, found once on his object. Parts are kept by object id:
// the routines look them up again after every wait. Reset on release: none of them.
struct ComponentBossShared {
    ecs::Entity entToAction;
    engine::ObjectId coll = 0;    // the object of his circle collider, the tap area
    engine::ObjectId monoPng = 0; // the object of his picture group
    engine::ObjectId workHint = 0; // "WorkHint": what to do during the hand-over (may be absent)
    ecs::Entity balloon;
};

ecs::World& W() { return GameWorld(); }
bool Alive(ecs::Entity e) { return W().exists(e); }
int State() { return Chief::Use ? Chief::Use->keyStateGame : ID::keyStateGame; }
void SetState(int state) { UtilityChief::ChangeStateGame(state); }
bool TrainingOff() { return DataGame::Use && DataGame::Use->trainingOff; }

engine::SceneObject* Part(engine::ObjectId id) { return (Level::scene && id) ? Level::scene->find(id) : nullptr; }

engine::Collider* Coll(ecs::Entity boss) {
    const ComponentBossShared* shared = W().get<ComponentBossShared>(boss);
    engine::SceneObject* o = shared ? Part(shared->coll) : nullptr;
    return (o && o->collider) ? &*o->collider : nullptr;
}

void EnableColl(ecs::Entity boss, bool enabled) {
    if (engine::Collider* c = Coll(boss)) c->enabled = enabled;
}

void ShowPicture(ecs::Entity boss, bool show) {
    const ComponentBossShared* shared = W().get<ComponentBossShared>(boss);
    engine::SceneObject* o = shared ? Part(shared->monoPng) : nullptr;
    if (MonoPng* png = o ? o->script<MonoPng>() : nullptr) png->LetsShow(show);
}

void ShowWorkHint(ecs::Entity boss, bool show) {
    const ComponentBossShared* shared = W().get<ComponentBossShared>(boss);
    if (engine::SceneObject* o = shared ? Part(shared->workHint) : nullptr) o->setActive(show);
}

// The offer now; 0 without game data.
float Offer() { return DataGame::Use ? DataConstants::GetBossGangstersOffer() : 0.0f; }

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

void SetContinue(ecs::Entity boss) {
    if (ComponentAI* c = W().get<ComponentAI>(boss)) c->continue_ = true;
}
bool TakeContinue(ecs::Entity boss) {
    ComponentAI* c = W().get<ComponentAI>(boss);
    return !c || c->Continue(); // a boss that is gone waits for nothing
}

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Save();
}

// The analytics service's stand-in until that service is wired.
void SendMetricaEvent(std::string_view name) { ServiceLog("analytics: " + std::string(name)); }

engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

void ShowText(engine::SceneObject* text, std::string value) {
    if (!text || !text->text) return;
    text->text->text = std::move(value);
    WidgetParts::SetTextEnabled(text, true);
}

std::string GangstersText(std::uint64_t n) { return GameLocalization().translate("txt_des_boss_end") + " +" + std::to_string(n); }

// "Model BannerStartBoss" with the boss's medallion, its image hidden.
ecs::Entity CreateBossBanner(BannerParts& parts) {
    const ecs::Entity banner = StaticBanners::CreateBanner(kBannerBoss, false);
    parts = BannerParts::Of(banner);
    if (parts.png) parts.png->LetsShow(false);
    if (parts.labels)
        if (engine::SceneObject* label = At(parts.labels->spriteLebelsArr, kLabelBoss))
            WidgetParts::SetImageEnabled(*label, true);
    if (!parts.labels || !parts.txt) ServiceLog("boss: the banner Model BannerStartBoss is missing or incomplete");
    return banner;
}

MonoUIButtonNoSignals* OkOf(ecs::Entity banner) {
    MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
    return labels ? labels->Ok() : nullptr;
}
MonoUIButtonNoSignals* CancelOf(ecs::Entity banner) {
    MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
    return labels ? labels->Cancel() : nullptr;
}

// One answer per offer: OK and then Cancel within the button delay would reset the city and
// then resume play in the middle of the hand-over.
void Unbind(ecs::Entity banner) {
    if (MonoUIButtonNoSignals* b = OkOf(banner)) b->legat = nullptr;
    if (MonoUIButtonNoSignals* b = CancelOf(banner)) b->legat = nullptr;
}

bool StopAndAgree(ecs::Entity e, TypeEnumAI) {
    UtilsProcessor::StopThisBeh(e);
    return true;
}

// ---- start

ecs::Routine Starter(ecs::Entity boss) {
    EnableColl(boss, false);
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

ecs::Routine CanEnable(ecs::Entity boss) {
    ShowPicture(boss, true);
    for (;;) {
        if (engine::Collider* c = Coll(boss)) {
            if (c->enabled)
                c->enabled = false;
            else if (State() == Tag::GlobalState_None)
                c->enabled = true;
        }
        co_await ecs::NextFrame{};
    }
}

// ---- AI_OnTriggerEnter: the offer

void BindOffer(ecs::Entity boss, ecs::Entity banner) {
    if (MonoUIButtonNoSignals* cancel = CancelOf(banner))
        cancel->legat = [boss, banner](ecs::Entity, ecs::Entity) {
            Unbind(banner);
            W().delay(StaticBanners::kButtonDelay, [boss, banner] {
                SetState(Tag::GlobalState_OnAllBeh);
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [boss] { SetContinue(boss); });
            });
        };
    if (MonoUIButtonNoSignals* ok = OkOf(banner))
        ok->legat = [boss, banner](ecs::Entity, ecs::Entity) {
            Unbind(banner);
            W().delay(StaticBanners::kButtonDelay, [boss, banner] {
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [boss] {
                    SendMetricaEvent("multi_boss");
                    SetContinue(boss);
                    UtilsProcessor::EnableBeh(boss, T::AI_WorkDefault);
                    SetState(Tag::GlobalState_BossOnWork);
                });
            });
        };
}

ecs::Routine BuyZoneStart(ecs::Entity boss) {
    EnableColl(boss, false);
    ComponentBoss* cBoss = W().get<ComponentBoss>(boss);
    if (!cBoss) co_return;
    cBoss->gungsterNum = 0;
    cBoss->gungsterNum = Offer();

    BannerParts parts;
    const ecs::Entity banner = CreateBossBanner(parts);
    if (parts.txt) {
        WidgetParts::SetTextEnabled(At(parts.txt->headers, kHeaderOffer), true);
        ShowText(At(parts.txt->descriptionsSmall, kDesPitch), GameLocalization().translate("txt_des_boss"));
        ShowText(At(parts.txt->descriptionsSmall, kDesGangsters), GangstersText(Whole(cBoss->gungsterNum)));
        ShowText(At(parts.txt->descriptionsSmall, kDesReset), GameLocalization().translate("txt_training_lessons_091"));
        WidgetParts::SetTextEnabled(At(parts.txt->okeys, kOkOffer), true);
    }
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [boss, banner] {
        if (Alive(banner)) BindOffer(boss, banner);
    });
    if (!CancelOf(banner) || !OkOf(banner)) {
        StaticBanners::ShrinkAndRelease(banner, 0);
        co_return; // nobody could answer it
    }
    SetState(Tag::GlobalState_OffAllBeh);
    while (!TakeContinue(boss)) co_await ecs::NextFrame{};
}

// ---- AI_WorkDefault: the reset and the hand-over

void BindClosing(ecs::Entity banner) {
    if (MonoUIButtonNoSignals* ok = OkOf(banner))
        ok->legat = [banner](ecs::Entity, ecs::Entity) {
            Unbind(banner);
            W().delay(StaticBanners::kButtonDelay, [banner] {
                StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [banner] {
                    if (MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels; labels && labels->goCancelActorView)
                        labels->goCancelActorView->setActive(true);
                    SetState(Tag::GlobalState_OnAllBeh);
                });
            });
        };
}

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
    MoneyGangsters& paid = DataGame::Use->moneyGangsters;
    // What the truncated shares fell short of the offer is not owed: left standing, the next
    // start would credit it and reset the buildings bought since. The banner says what was paid.
    paid.TempMoneyGangstersBossWork(0);
    const std::uint64_t total = paid.ValMoneyGangsters() > before ? paid.ValMoneyGangsters() - before : 0;
    Save();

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
    if (!OkOf(banner)) {
        StaticBanners::ShrinkAndRelease(banner, 0);
        SetState(Tag::GlobalState_OnAllBeh); // nobody could close it
        co_return;
    }
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [banner] {
        if (Alive(banner)) BindClosing(banner);
    });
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

void ReleaseBalloon(ecs::Entity boss) {
    ComponentBossShared* shared = W().get<ComponentBossShared>(boss);
    if (!shared) return;
    if (Alive(shared->balloon)) W().release(shared->balloon);
    shared->balloon = ecs::kNoEntity;
}

ecs::Routine Wander(ecs::Entity boss) {
    EnableColl(boss, false);
    ShowPicture(boss, true);
    ReleaseBalloon(boss);
    const ecs::Entity balloon = EntityObjects::Spawn(kBalloon, StaticBanners::BannerPosition(), false);
    BannerParts parts = BannerParts::Of(balloon);
    if (parts.txt) {
        if (engine::SceneObject* des = At(parts.txt->descriptionsBig, 0); des && des->text)
            des->text->text = GameLocalization().translate("txt_button_Facebook");
        parts.txt->LetsShow(true);
    }
    if (parts.go) parts.go->ShowAllGO(true);
    if (parts.png) parts.png->LetsShow(true);
    if (ComponentBossShared* shared = W().get<ComponentBossShared>(boss)) shared->balloon = balloon;
    for (;;) co_await ecs::NextFrame{};
}

// He hides again with his balloon: when the offer is worth a gangster AI_canUse shows him at
// once, and otherwise he would stand there untappable.
bool StopWander(ecs::Entity boss, TypeEnumAI) {
    ReleaseBalloon(boss);
    ShowPicture(boss, false);
    UtilsProcessor::StopThisBeh(boss);
    return true;
}

// ---- set-up

Behaviour Record(TypeEnumAI name, TriggerFactory trigger, ecs::Routine (*routine)(ecs::Entity),
                 KillBehaviour kill = {}) {
    Behaviour b;
    b.name = name;
    b.trigger = std::move(trigger);
    b.behaviour = [routine](ecs::Entity e, ecs::Entity, TypeEnumAI) { return routine(e); };
    b.killBehaviour = std::move(kill);
    return b;
}

TriggerFactory Trigger(ecs::Routine (*routine)(ecs::Entity)) {
    return [routine](ecs::Entity e, TypeEnumAI) { return routine(e); };
}

void Subscribe(ecs::Entity boss) {
    using TemplateState::ThisStateOn;
    ThisStateOn(boss, Tag::GlobalState_AuditorOnWork, 0, "GlobalState_OnBannerOffAll", [boss] {
        if (!TrainingOff()) return;
        ShowPicture(boss, false);
        UtilsProcessor::EnableBeh(boss, T::AI_OnPause);
    });
    ThisStateOn(boss, Tag::GlobalState_OnUpgradeBilding, 0, "GlobalState_OnBannerOffAll", [boss] {
        if (!TrainingOff()) return;
        ShowPicture(boss, false);
        UtilsProcessor::EnableBeh(boss, T::AI_OnPause);
    });
    ThisStateOn(boss, Tag::GlobalState_OnAllBeh, 0, "GlobalState_OffBannerOnAll", [boss] {
        if (!TrainingOff()) return;
        UtilsProcessor::EnableBeh(boss, T::AI_OnRestart);
        TimerSafe::Add(Rand::rnd.NextFloat(0.35f, 0.5f), [] {
            if (State() != Tag::GlobalState_None) SetState(Tag::GlobalState_None);
        });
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
    if (engine::SceneObject* object = EntityObjects::Object(entity)) {
        if (engine::SceneObject* coll = TemplateParts::FirstWhere(*object, [](const engine::SceneObject& o) {
                return o.collider && o.collider->shape == engine::Collider::Shape::Circle;
            }))
            shared.coll = coll->id();
        if (engine::SceneObject* hint = object->find("WorkHint")) {
            shared.workHint = hint->id();
            hint->setActive(false);
        }
        if (engine::SceneObject* png = TemplateParts::FirstWhere(
                *object, [](const engine::SceneObject& o) { return o.script<MonoPng>() != nullptr; }))
            shared.monoPng = png->id();
    }

    ComponentAI& cAI = w.add<ComponentAI>(entity);
    cAI.handleStarter = w.run(Starter(entity), entity);
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_canUse, Trigger(TriggerCanBuy), CanEnable, StopAndAgree));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnTriggerEnter, {}, BuyZoneStart));
    UtilsProcessor::AddBehaviour(cAI, Record(T::GlobalState_OffAllBeh, {}, OffAllBeh, StopAndAgree));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_WorkDefault, {}, WorkDefault));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_Wander, Trigger(TriggerWander), Wander, StopWander));
    Subscribe(entity);
}

} // namespace AI
