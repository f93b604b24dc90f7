/*
 * Runs one city building as a set of coroutine behaviours: producing and collecting coins, buying
 * the zone, buying levels, handing the zone over, friends mode and the pauses between them. Setup
 * registers the behaviours under their tags, starts the entry routine and subscribes to the global
 * game states; after that, triggers, state changes and taps switch behaviours through EnableBeh.
 * Money and levels change through ZoneEconomy, while the routines here move scene objects, sounds
 * and banners to match. Banner routines wait until an answer sets continue_ on the AI component.
 */
#include "buildings/Building_AI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "buildings/Building_Actor.h"
#include "buildings/ComponentBuilding.h"
#include "buildings/LevelUpHold.h"
#include "buildings/ModelLevelBuildingMono.h"
#include "buildings/MonoFriendsBilding.h"
#include "buildings/MonoLevelBuildingLevelUp.h"
#include "buildings/MonoPriceZone.h"
#include "buildings/MonoSignZone.h"
#include "characters/cursors/StaticCursor.h"
#include "characters/levelchief/ComponentChiefData.h"
#include "characters/templates/ComponentAnimKinet.h"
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
#include "core/Wait.h"
#include "core/WindowStack.h"
#include "core/effects/Ut_Buffers.h"
#include "core/input/TouchInput.h"
#include "core/movement/ComponentMoveBezier.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/U.h"
#include "core/utils/UtilsComponent.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataShop.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "economy/ZoneEconomy.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/DataMetrica.h"
#include "services/offline/OnOffLine_Actor.h"
#include "services/offline/RewardedAd.h"
#include "services/social/FacebookScript.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/banners/StaticBanners.h"
#include "ui/banners/StaticInternet.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/sound/MonoSound.h"
#include "ui/sound/PitchSeries.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/MonoUI_ProgressBar.h"

namespace {

using T = TypeEnumAI;
using UtilsProcessor::EnableBeh;
constexpr auto Record = UtilsProcessor::MakeBehaviour;

// The clip names go to the animators exactly as spelled here, so a spelling can change only
// together with the clip in the art.
constexpr const char* kBirthClip = "animtion0";
constexpr const char* kClipTablet = "animleveling_up_tablet";
constexpr const char* kClipBossGetZone = "animleveling_boss_get_zone";
constexpr const char* kClipBossToDell = "animleveling_boss_get_zoneToDell";
constexpr const char* kClipBossToDell2 = "animleveling_boss_get_zoneToDell2";

// Prefab identifiers of what the buildings create.
constexpr const char* kCoinId = "Model Coin";
// Spawn gets a template name for the coin, the info sign and the weapon; the zone sign is spawned
// without one, which keeps it out of the pool.
constexpr const char* kCoinTemplate = "ModelCoin";
constexpr const char* kSignId = "monoSignZone";
constexpr const char* kInfoUpId = "Model InfoUpCool";
constexpr const char* kInfoUpTemplate = "InfoUpCool";
constexpr const char* kWeaponId = "Model AnimWeapon";
constexpr const char* kWeaponTemplate = "AnimWeapon";
constexpr const char* kBannerUniversal = "Model BannerUniversal";
constexpr const char* kBannerFriendsInfo = "monoBannerInfoFriendsInBilding";

// What the ten-free-levels offer switches on in the universal banner.
constexpr size_t kOfferLabel = 2, kOfferHeader = 6, kOfferDescriptionBig = 1, kOfferOk = 5;

ecs::World& W() { return GameWorld(); }
// A request for the state already in force does nothing, so several buildings asking for the same
// state in turn run its change only once.
void SetState(int state) {
    if (UtilityChief::StateGame() != state) UtilityChief::ChangeStateGame(state);
}
float Rnd(float a, float b) { return Rand::rnd.NextFloat(a, b); }
// Missing game data also gives false, so the tutorial's timing and hand cursors then apply.
bool TrainingOff() { return DataGame::Use && DataGame::Use->trainingOff; }
// A reference to the wallet itself: Buy, LevelUp and Collect change the player's money through it.
// DataGame::Use must be set.
BigInteger& Money() { return DataGame::Use->curMoney; }
void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Save();
}
// The caller's handle is cleared even when the entity has already gone, so a stale handle can be
// passed and is never left behind.
void ReleaseIfExists(ecs::Entity& e) {
    if (W().exists(e)) W().release(e);
    e = ecs::kNoEntity;
}
// The money counter in the top-left corner, where collected coins fly.
Vec3 CounterPoint() { return U::PosViewConvertingToPosWorld(engine::Vec2{0.1f, 0.9f}); }

// Holds the handle by value, since the flight that calls it ends long after the caller has
// returned; the check covers an entity released in the meantime.
std::function<void()> Releaser(ecs::Entity e) {
    return [e] {
        if (W().exists(e)) W().release(e);
    };
}

// A flight of an entity with a ComponentObject from where its object is now. A curve with the
// control point all zero gets one beside the line from the movement.
void Fly(ecs::Entity e, TypeBezier type, Vec3 to, float seconds, std::function<void()> arrived, Vec3 control = {}) {
    // When this returns early no flight starts and `arrived` is not called, so an entity that
    // relies on a Releaser here stays in the world.
    engine::SceneObject* o = EntityObjects::Object(e);
    if (!o || !W().has<ComponentObject>(e)) return;
    ComponentMoveBezier& move = W().add<ComponentMoveBezier>(e);
    // Starts from default values, so nothing of an earlier flight of the same entity, its callback
    // included, carries over.
    move = ComponentMoveBezier{};
    move.typeBezier = type;
    // The order is start, end, control. The start is read from the object now, so a coin
    // redirected in mid-flight goes on from where it is.
    move.posToMove = {Vec3::From(o->position()), to, control};
    move.timeToFinish = seconds;
    move.callBack = std::move(arrived);
}

// A flight counts as under way for as long as the entity carries the movement component that Fly
// adds.
bool Flying(ecs::Entity e) { return W().has<ComponentMoveBezier>(e); }

// Whether the coin's sprite shows (the coin hides in the level-up and friends modes).
bool CoinShown(ecs::Entity coin) {
    // A missing component, scene or sprite counts as not shown, so callers need no checks of their
    // own.
    const ComponentAnimKinet* kinet = W().get<ComponentAnimKinet>(coin);
    engine::SceneObject* sprite =
        kinet && kinet->rendererSr && Level::scene ? Level::scene->find(kinet->rendererSr) : nullptr;
    return sprite && sprite->sprite && sprite->sprite->enabled;
}

void GrowFromZero(engine::SceneObject* o, engine::Vec2 to, float seconds) {
    // Zeroed here and not left to the buffer's first step, so the object is not seen at its old
    // size before it starts to grow.
    o->localScale = {0, 0};
    Ut::AddBufferResizeObjectUp(o, to, seconds);
}

// The coin's idle animation: started when it is shown, ended when it leaves.
void CoinAnimation(ecs::Entity coin, bool start) {
    const ComponentAnimKinet* kinet = W().get<ComponentAnimKinet>(coin);
    if (!kinet) return;
    const Legat& legat = start ? kinet->startMiniAnimationLegat : kinet->endMiniAnimationLegat;
    if (legat) legat(coin, ecs::kNoEntity);
}

// A thrown body comes to rest where it is and leaves the physics.
void StopBody(ecs::Entity e) {
    engine::SceneObject* o = EntityObjects::Object(e);
    if (!o || !o->rigidBody) return;
    // The speeds are cleared as well as the simulation switched off, so a body simulated again
    // later does not carry on with its old throw.
    o->rigidBody->velocity = {};
    o->rigidBody->angularVelocity = 0;
    o->rigidBody->simulated = false;
}

// Binds (or, with empty legats, unbinds) the OK and Cancel buttons of a banner's label widget.
void SetAnswers(ecs::Entity banner, Legat ok, Legat cancel) {
    // Passing empty legats is how the answers become one-shot: the buttons stay visible while the
    // banner closes, but a second tap finds nothing to call.
    MonoUI_bannerPurchaseSmall* labels = BannerParts::Of(banner).labels;
    if (!labels) return;
    if (MonoUIButtonNoSignals* b = labels->Ok()) b->legat = std::move(ok);
    if (MonoUIButtonNoSignals* b = labels->Cancel()) b->legat = std::move(cancel);
}

// Never finishes. A behaviour that awaits it stays the current one until another replaces it,
// which is how the pauses and the level-up and friends modes hold the building.
ecs::Routine WaitFrames() {
    for (;;) co_await ecs::NextFrame{};
}

} // namespace

// ---- access ----

ComponentAI* Building_AI::AI() const { return W().get<ComponentAI>(entity); }
// Looked up on each call and not cached, so a routine that resumes after a wait gets the component
// as it is then, or null.
ComponentBuilding* Building_AI::Building() const { return W().get<ComponentBuilding>(entity); }
// The actor's own record, not a copy: a change made through it is what the economy, the widgets
// and the save see. The actor's `param` must be set before any behaviour runs.
ParamsZoneBuilding& Building_AI::Param() const { return *actor->param; }
bool Building_AI::Alive() const { return W().exists(entity); }
BigInteger Building_AI::PriceZone() const { return MonoPriceZone::Price(actor->typeActor); }

// ---- set-up ----

void Building_AI::Setup(ecs::Entity e) {
    // The handle comes first, because AI() and everything below look the building up by it.
    entity = e;
    ComponentAI& cAI = *AI();
    // Registered before the start routine and the subscriptions, since those lead to EnableBeh
    // calls that name the tags added here.
    AddBehaviours(cAI);
    cAI.handleStarter = W().run(StartRoutine(this), e);
    SubscribeStates();
}

// A record without a trigger does not start by itself: something has to enable its tag, as
// PurchaseOk does for AI_BuyZoneEnd. A record with one has its condition watched by the trigger
// routine, which then enables the tag.
void Building_AI::AddBehaviours(ComponentAI& cAI) {
    // `trig` and `beh` fit a static routine to the factory signatures. The entities and the tag
    // passed in are dropped, because the routine reads its entity from `this`; this object
    // therefore has to outlive the records.
    auto trig = [this](ecs::Routine (*f)(Building_AI*)) -> TriggerFactory {
        return [this, f](ecs::Entity, T) { return f(this); };
    };
    auto beh = [this](ecs::Routine (*f)(Building_AI*)) -> BehaviourFactory {
        return [this, f](ecs::Entity, ecs::Entity, T) { return f(this); };
    };
    Behaviour canUse = Record(T::AI_canUse, trig(TriggerCanUse), beh(CanUse), false);
    // CanUse can be ended while it is suspended at an await, so releasing its hand cursor cannot
    // be left to its last lines. This hook does it before the behaviour is stopped.
    canUse.killBehaviour = [this](ecs::Entity e, T) {
        if (ComponentBuilding* cb = Building()) ReleaseIfExists(cb->entCursor);
        UtilsProcessor::StopThisBeh(e);
        return true;
    };
    UtilsProcessor::AddBehaviour(cAI, std::move(canUse));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnTriggerEnter, {}, beh(PurchaseBanner), false));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnPauseLowBehavior, {}, beh(PauseLow), true));
    UtilsProcessor::AddBehaviour(cAI,
                                 Record(T::AI_AccumulationCoins, trig(TriggerAccumulation), beh(Accumulation), true));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_TapAndGetCoins, {}, beh(TapAndGetCoins), false));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnUpgradeLevel, trig(TriggerUpgradeMode), beh(UpgradeMode), true));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_TapUpgradeLevel, {}, beh(TapUpgradeLevel), false));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnFriendsBilding, {}, beh(FriendsMode), true));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_TAP_FriendsBilding, {}, beh(ShareTap), false));
    // Besides the state of the same name, UpgradeMode and FriendsModeEntry enable this tag for a
    // zone that has not been bought, which has nothing to show in those modes.
    UtilsProcessor::AddBehaviour(cAI, Record(T::GlobalState_OffAllBeh, {}, beh(Idle), true));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_BuyZoneEnd, {}, beh(BuyZoneEnd), false));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_OnPauseHighBehavior, trig(TriggerBossAtWork), beh(PauseHigh), true));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_TapAndGetBildings, {}, beh(HandOverTap), false));
    UtilsProcessor::AddBehaviour(cAI, Record(T::AI_GlobalState_OnAllBeh, trig(TriggerPlayResumes), beh(Resume), false));
}

void Building_AI::SubscribeStates() {
    // The callbacks keep the handle and test it each time, because a state can change after the
    // building has been released.
    ecs::Entity e = entity;
    UtilityChief::ThisStateOn(e, Tag::GlobalState_AuditorOnWork, 0, "GlobalState_AuditorOnWork", [e] {
        if (W().exists(e)) EnableBeh(e, T::AI_OnPauseLowBehavior);
    });
    // Goes through FriendsModeEntry and not straight to EnableBeh, since the scene has to be
    // switched first and an unbought zone idles instead.
    UtilityChief::ThisStateOn(e, Tag::GlobalState_OnFriendsBilding, 0, "GlobalState_OnFriendsBilding", [this, e] {
        if (W().exists(e)) FriendsModeEntry();
    });
    // A window opened from level-up mode (the free-levels offer) leaves the building as it is.
    UtilityChief::ThisStateOn(e, Tag::GlobalState_OffAllBeh, 0, "GlobalState_OffAllBeh", [e] {
        if (!W().exists(e)) return;
        // Going idle here would replace TapUpgradeLevel, which is still waiting inside the offer
        // for the player's answer.
        if (UtilsProcessor::CheckTagLastBehWork(e, T::AI_TapUpgradeLevel) ||
            UtilsProcessor::CheckTagLastBehWork(e, T::AI_OnUpgradeLevel))
            return;
        EnableBeh(e, T::GlobalState_OffAllBeh);
    });
    UtilityChief::ThisStateOn(e, Tag::GlobalState_None, 0, "GlobalState_None", [this, e] {
        if (!W().exists(e)) return;
        // HideAnimBilding switches the price sign off during the boss's visit; an unbought zone
        // needs it back before play restarts.
        if (!Param().onBildingZone) actor->monoBuilding->goPriceZone->setActive(true);
        EnableBeh(e, T::AI_OnRestart);
    });
}

// ---- start ----

ecs::Routine Building_AI::StartRoutine(Building_AI* self) {
    Building_Actor* a = self->actor;
    // Published before the wait below, so the tutorial does not have to wait for the building's
    // own set-up to find zone 1.
    if (a->typeActor == 1) IDForTraining::ent1Zone = self->entity;
    // 0.9 s with training off, 1.2 s otherwise. Until it has passed the widgets below are not
    // connected to this building.
    co_await ecs::WaitSeconds{TrainingOff() ? 0.9 : 1.2};

    if (ComponentChiefData* chief = W().get<ComponentChiefData>(ID::entityChief)) chief->AddZone(self->entity);
    ModelLevelBuildingMono* mono = a->monoBuilding;
    // The progress bar, the level-up tablet and the friends widget are optional parts of a
    // building; the model itself is not.
    if (a->monoProgressBar) a->monoProgressBar->ObserverUI(self->entity, *a->param);
    mono->ObserverUI(self->entity, a->param);
    if (mono->levelingUpTablet) mono->levelingUpTablet->ObserverUI(self->entity, a->typeActor);
    if (mono->monoFriendsBilding) mono->monoFriendsBilding->ObserverUI(self->entity, a->param);
    mono->goLeveling_up_tablet->setActive(false);
    mono->goFriendsBilding->setActive(false);

    if (self->Param().onBildingZone) {
        mono->goPriceZone->setActive(false);
        mono->ArmatureOnWork(true);
        self->BarGetCoinGreen();
        // Coins left uncollected by an earlier session: the coin is put out again and the work
        // loop held on its last pose, the same picture Accumulation leaves when it finishes.
        if (self->Param().coinAccrued > 0) {
            self->CreateMoney();
            self->StopWorkAtEnd();
        }
        SetState(Tag::GlobalState_None);
    } else {
        mono->ArmatureOnWork(false);
        mono->goPriceZone->setActive(true);
    }
    co_await ecs::NextFrame{};
}

// ---- production (accumulation, coin, collecting) ----

ecs::Routine Building_AI::TriggerAccumulation(Building_AI* self) {
    ParamsZoneBuilding& p = self->Param();
    if (p.onBildingZone) {
        // Auto-harvest produces whether or not a coin is waiting; by hand, a new run starts only
        // once the last coins are collected. The other branch covers coins owed with a full bar
        // but no coin on screen, and only makes the coin again.
        if (p.onAutoHarvest || p.coinAccrued == 0)
            EnableBeh(self->entity, T::AI_AccumulationCoins);
        else if (ComponentBuilding* cb = self->Building(); cb && !W().exists(cb->chest) && p.curProgressBar >= 1)
            self->CreateMoney();
    }
    co_await ecs::NextFrame{};
}

// Runs production a frame at a time. Under auto-harvest it loops until another behaviour replaces
// it; by hand it ends at the first coin, and TriggerAccumulation starts the next run after the
// collection.
ecs::Routine Building_AI::Accumulation(Building_AI* self) {
    self->BarGetCoinGreen();
    engine::SceneObject* work = self->actor->monoBuilding->goArmatureOnWork;
    const std::string& clip = self->actor->monoBuilding->nameAnimOnWork;
    // Every building's loop keeps to the world clock, so clips of a low pose rate change the
    // screen on the same frames instead of each on its own.
    auto playWork = [work, &clip] {
        // Called every frame, but it acts only when the clip has run out or was stopped, so a
        // playing loop is never restarted halfway.
        if (!work->animator || work->animator->isPlaying()) return;
        const engine::AnimationClip* c = work->animator->clip(clip);
        // The phase is the fraction of the clip that world time has reached: at 7.5 s with a 2 s
        // clip the remainder is 1.5 s and the phase 0.75. An unknown clip gives 0.
        const float phase = c ? float(std::fmod(W().time().time, double(c->length)) / c->length) : 0;
        work->animator->play(clip, phase);
    };
    // Read once on entry: a change of onAutoHarvest during a run takes effect only when the
    // behaviour starts again.
    if (self->Param().onAutoHarvest) {
        for (;;) {
            playWork();
            self->CoinNumberUp(W().time().delta);
            co_await ecs::NextFrame{};
        }
    }
    // The bar stays full while a finished coin waits, so a new run by hand has to empty it first.
    if (self->Param().curProgressBar >= 1) self->Param().curProgressBar = 0;
    for (;;) {
        playWork();
        self->CoinNumberUp(W().time().delta);
        co_await ecs::NextFrame{};
        // Checked a frame after the step that produced the coin, so the full bar is drawn before
        // the work loop stops.
        if (self->Param().coinAccrued >= 1) {
            self->StopWorkAtEnd();
            co_return;
        }
    }
}

void Building_AI::CoinNumberUp(float delta) {
    ParamsZoneBuilding& p = Param();
    int z = actor->typeActor;
    int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    const DataGame& game = *DataGame::Use;
    // Income is passed as a callable, so Produce decides when it is worked out and gets the value
    // for the level the zone has at that moment.
    ZoneEconomy::Produce(p, delta, DataConstants::GetSpeedProductionZone(game, z, region), [&game, z, region] {
        return DataConstants::GetProductionMoneyToThisLevelBilding(game, *DataRegion::Use, z, region);
    });
    ComponentBuilding* cb = Building();
    // One coin object stands for the whole accrued amount: under auto-harvest later coins raise
    // coinAccrued while the same object waits to be tapped.
    if (p.coinAccrued >= 1 && cb && !W().exists(cb->chest)) CreateMoney();
}

void Building_AI::BarGetCoinGreen() {
    int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    // Green needs both auto-harvest and a production speed of at least 3: a speed of 3 turns the
    // bar green, 2.9 does not, and by hand no speed does.
    bool green =
        Param().onAutoHarvest && DataConstants::GetSpeedProductionZone(*DataGame::Use, actor->typeActor, region) >= 3;
    actor->monoBuilding->SetBarGreen(green);
}

// Spawns the coin at the middle of the working building, arcs it to its resting place in 0.3 s and
// grows it to 0.8 in 0.2 s, so it has its full size before it lands.
void Building_AI::CreateMoney() {
    ComponentBuilding* cb = Building();
    if (!cb) return;
    ModelLevelBuildingMono* mono = actor->monoBuilding;
    engine::Bounds b = engine::spriteBounds(*mono->goArmatureOnWork);
    ecs::Entity coin = EntityObjects::Spawn(kCoinId, b.centre, false, kCoinTemplate);
    engine::SceneObject* o = EntityObjects::Object(coin);
    if (!o) return;
    // Stored at once, because the existence of `chest` is what keeps CoinNumberUp and
    // TriggerAccumulation from making a second coin.
    cb->chest = coin;
    CoinAnimation(coin, true);
    const ComponentAnimKinet* kinet = W().get<ComponentAnimKinet>(coin);
    engine::SceneObject* sprite = kinet ? UtilsComponent::Find(kinet->rendererSr) : nullptr;
    // The coin is created in the prefab's sorting layer; taking the one of its resting place makes
    // it sort with this building.
    if (mono->goPlaceCoin->sprite && sprite && sprite->sprite)
        sprite->sprite->sorting.layer = mono->goPlaceCoin->sprite->sorting.layer;
    float w = b.extents.x * 2;
    // The curve bends by way of the building's left edge, one width above its centre: centre (100,
    // 50) with extents.x 40 gives a width of 80 and a control point of (60, 130).
    Vec3 control{b.centre.x - w / 2, b.centre.y + w, 0};
    // No callback on arrival: the coin stays at its place until it is tapped, forfeited or
    // released by the hand-over.
    Fly(coin, TypeBezier::n2, Vec3::From(mono->goPlaceCoin->position()), 0.3f, {}, control);
    GrowFromZero(o, {0.8f, 0.8f}, 0.2f);
}

void Building_AI::SendCoinToCounter(ecs::Entity coin) {
    CoinAnimation(coin, false);
    // The coin's own voice: a building's sound (its upgrade fanfare) goes on under a series of coins.
    if (engine::SceneObject* o = EntityObjects::Object(coin))
        if (MonoSound* sound = o->script<MonoSound>())
            sound->PlayThis(NameClip::sound_coin, PitchSeries::Coins().Next(W().time().time));
    // The flight itself changes no money: both callers settle the amount first, through Collect or
    // Forfeit. The entity is released when it arrives.
    Fly(coin, TypeBezier::n1, CounterPoint(), Rnd(0.5f, 0.9f), Releaser(coin));
}

ecs::Routine Building_AI::TapAndGetCoins(Building_AI* self) {
    ComponentBuilding* cb = self->Building();
    // A flying coin is either still on its way in or already on its way to the counter. Refusing
    // it keeps a second tap from sending the same coin twice.
    if (!cb || !EntityObjects::Object(cb->chest) || Flying(cb->chest)) co_return;
    ZoneEconomy::Collect(self->Param(), Money());
    self->SendCoinToCounter(cb->chest);
    co_await ecs::NextFrame{};
}

// ---- zone purchase ----

ecs::Routine Building_AI::TriggerCanUse(Building_AI* self) {
    ParamsZoneBuilding& p = self->Param();
    engine::SceneObject* sign = self->actor->monoBuilding->goPriceZone;
    if (p.onBildingZone) {
        if (sign->sprite) sign->sprite->enabled = true;
        co_return;
    }
    BigInteger price = self->PriceZone();
    ComponentBuilding* cb = self->Building();
    // While the tutorial hand exists CanUse is already showing the zone as affordable, so it is
    // not enabled again.
    if (cb && !W().exists(cb->entCursor) && Money() >= price) {
        EnableBeh(self->entity, T::AI_canUse);
        co_await ecs::NextFrame{};
        co_return;
    }
    // The money may have been spent elsewhere since CanUse ran, so its changes are undone here:
    // the sign's sprite comes back and the hand goes.
    if (Money() < price) {
        if (sign->sprite) sign->sprite->enabled = true;
        if (cb) ReleaseIfExists(cb->entCursor);
    }
    co_await ecs::NextFrame{};
}

// Marks the zone as affordable for as long as it is, and ends when the money falls below the
// price; TriggerCanUse then restores the sign.
ecs::Routine Building_AI::CanUse(Building_AI* self) {
    ModelLevelBuildingMono* mono = self->actor->monoBuilding;
    engine::SceneObject* sign = mono->goPriceZone;
    sign->setActive(true);
    // Only the sign's own sprite is switched off. The object stays active, so whatever hangs under
    // it can go on showing.
    if (sign->sprite) sign->sprite->enabled = false;
    int z = self->actor->typeActor;
    ComponentBuilding* cb = self->Building();
    // Only zones 1 and 2 get the hand, and only during training. It is kept in the component so
    // that the trigger and the kill hook can release it.
    if (!TrainingOff() && (z == 1 || z == 2) && cb)
        cb->entCursor = StaticCursor::CreateCursorBindOnZone(*mono->goPlaceCoin);
    // The price is taken once and the money compared with it every frame: at a price of 500,
    // spending down to 300 on another zone ends the behaviour.
    BigInteger price = self->PriceZone();
    for (;;) {
        if (Money() < price) co_return;
        co_await ecs::NextFrame{};
    }
}

ecs::Routine Building_AI::PurchaseBanner(Building_AI* self) {
    // One handle serves all buildings, so while any purchase banner is open a tap on this or
    // another zone opens no second one.
    if (W().exists(ID::entBildingBannerBuySelf)) co_return;
    // Checked again at the tap, because the money may have changed since the sign was last
    // updated.
    if (Money() < self->PriceZone() || self->Param().onBildingZone) co_return;
    int z = self->actor->typeActor;
    ecs::Entity e = self->entity;
    MonoUI_bannerPurchaseSmall* labels = StaticBanners::CreateBannerSmall(
        ID::entBildingBannerBuySelf,
        [self, e](ecs::Entity, ecs::Entity) {
            if (W().exists(e)) self->PurchaseOk();
        },
        [self, e](ecs::Entity, ecs::Entity) {
            if (W().exists(e)) self->PurchaseCancel();
        });
    if (!labels) {
        // Clears the shared handle too; left set to a half-made banner, it would make the check at
        // the top refuse every later purchase.
        ReleaseIfExists(ID::entBildingBannerBuySelf);
        ReleaseIfExists(self->cursorPurchase);
        co_return;
    }
    // Zones count from 1 and the arrays from 0: zone 3 shows picture 2 and header 2.
    BannerParts::ShowImageAt(labels->spriteLebelsArr, size_t(z - 1));
    if (MonoTxt* txt = BannerParts::Of(ID::entBildingBannerBuySelf).txt)
        BannerParts::ShowTextAt(txt->headers, size_t(z - 1));
    // The banner's price board: what the player is about to pay.
    if (engine::SceneObject* banner = EntityObjects::Object(ID::entBildingBannerBuySelf))
        if (engine::SceneObject* price = banner->find("Price/Text"); price && price->text)
            DataValueUtils::WriteMoneyText(self->PriceZone(), price->text->text);
    WindowStack::Open(ID::entBildingBannerBuySelf, "purchase");
    // With training off the hand counts as shown already, so the loop never creates it.
    bool cursorShown = TrainingOff();
    for (;;) {
        ComponentAI* cAI = self->AI();
        // Both answers set continue_ after their delay, which is what ends this wait.
        if (cAI && cAI->Continue()) break;
        // The hand points at Buy, which stands where it will be only once the banner has grown.
        MonoUI_bannerPurchaseSmall* open = BannerParts::Of(ID::entBildingBannerBuySelf).labels;
        // The comparison is exact, so the growth has to end on a scale of exactly 1 for the hand
        // to appear. The parts are looked up every frame, because the banner can close while this
        // waits.
        if (!cursorShown && open && open->goOkActorView && open->object().localScale == engine::Vec2{1, 1}) {
            self->cursorPurchase = StaticCursor::CreateCursorTraining(open->goOkActorView->position());
            cursorShown = true;
        }
        co_await ecs::NextFrame{};
    }
    // After an answer the banner has already been closed and its handle cleared, so this does
    // nothing; it closes the banner when Continue() became true for another reason.
    self->ClosePurchaseBanner();
}

void Building_AI::ClosePurchaseBanner() {
    // The registry names the open banner only: one that is closing no longer counts.
    ecs::Entity banner = ID::entBildingBannerBuySelf;
    if (!W().exists(banner)) return;
    ID::entBildingBannerBuySelf = ecs::kNoEntity;
    StaticBanners::ReleaseBannerSmall(banner);
}

void Building_AI::PurchaseOk() {
    // Both answers are one-shot: the buttons go dead until the banner is gone.
    // A price the money no longer covers buys nothing: the banner closes as on a refusal.
    if (!ZoneEconomy::Buy(Param(), Money(), PriceZone())) return PurchaseCancel();
    // The money is spent by this point, before anything moves on screen. With the buttons still
    // bound, a second tap within the 0.2 s below would start another answer.
    SetAnswers(ID::entBildingBannerBuySelf, {}, {});
    TimerSafe::Add(0.2f, [this, e = entity] {
        if (!W().exists(e)) return;
        // Lets PurchaseBanner leave its loop; BuyZoneEnd then takes over the visible part of the
        // purchase.
        if (ComponentAI* cAI = AI()) cAI->continue_ = true;
        EnableBeh(e, T::AI_BuyZoneEnd);
        ReleaseIfExists(cursorPurchase);
        // Play stays stopped while the building rises; BuyZoneEnd puts it back on.
        WindowStack::Leave(ID::entBildingBannerBuySelf);
        // Comes after WindowStack::Leave, because it clears the shared handle that Leave is given.
        ClosePurchaseBanner();
    });
}

// Also reached from PurchaseOk when the money no longer covers the price. Nothing has been bought,
// so there is nothing to return.
void Building_AI::PurchaseCancel() {
    SetAnswers(ID::entBildingBannerBuySelf, {}, {});
    TimerSafe::Add(0.2f, [this, e = entity] {
        if (!W().exists(e)) return;
        if (ComponentAI* cAI = AI()) cAI->continue_ = true;
        // Close and not Leave: no building rises after a refusal, so nothing later would put play
        // back on. It needs the handle, hence its place before ClosePurchaseBanner.
        WindowStack::Close(ID::entBildingBannerBuySelf);
        ReleaseIfExists(cursorPurchase);
        ClosePurchaseBanner();
    });
}

ecs::Routine Building_AI::BuyZoneEnd(Building_AI* self) {
    // Saved before the animation, so a game closed while the building rises keeps the purchase.
    Save();
    DataMetrica::SendSingleEvent(self->actor->typeActor);
    if (DataGame::Use) {
        // Marked as sent: the analytics service reads the table when it sends.
        auto it = DataGame::Use->buildingSingle.find(self->actor->typeActor);
        if (it != DataGame::Use->buildingSingle.end()) it->second.enable = true;
    }
    ModelLevelBuildingMono* mono = self->actor->monoBuilding;
    ecs::Entity e = self->entity;
    // The sign stays up for the first 0.2 s of the birth animation and is hidden from a timer, so
    // the routine can start the clip and the sound at once.
    TimerSafe::Add(0.2f, [mono, e] {
        if (W().exists(e)) mono->goPriceZone->setActive(false);
    });
    mono->goLeveling_up_tablet->setActive(false);
    self->PlayBirth();
    self->PlaySound(int(NameClip::sound_explosionBuilding));
    co_await self->WaitBirthEnd(self);
    co_await ecs::NextFrame{};
    // Last on purpose: the subscription to this state enables AI_OnRestart in the building, which
    // would take over from the birth animation if it came earlier.
    SetState(Tag::GlobalState_None);
}

void Building_AI::PlayBirth() {
    engine::SceneObject* birth = actor->monoBuilding->goArmatureBirth;
    birth->setActive(true);
    if (birth->animator) {
        // The object may still hold the pose of its last run, as Resume plays the same clip each
        // time; rewinding starts it from the first pose.
        birth->animator->rewind(*birth);
        birth->animator->play(kBirthClip);
    }
}

ecs::Routine Building_AI::WaitBirthEnd(Building_AI* self) {
    // A lower bound on the birth: without an animator the building still takes 0.2 s to appear.
    co_await ecs::WaitSeconds{0.2};
    engine::SceneObject* birth = self->actor->monoBuilding->goArmatureBirth;
    while (birth->animator && birth->animator->isPlaying()) co_await ecs::NextFrame{};
    if (birth->animator) {
        // The last pose is applied first and the object then rewound, so the next PlayBirth finds
        // it in its starting pose.
        birth->animator->setToEnd(*birth);
        birth->animator->rewind(*birth);
    }
    birth->setActive(false);
    // Follows the hiding of the birth object with no wait between, so no frame shows the building
    // missing.
    self->actor->monoBuilding->ArmatureOnWork(true);
}

void Building_AI::StopWorkAtEnd() {
    engine::SceneObject* work = actor->monoBuilding->goArmatureOnWork;
    if (!work->animator) return;
    // The pose is set before the stop, so the building rests on the clip's final picture and not
    // on whichever frame the loop had reached.
    work->animator->setToEnd(*work);
    work->animator->stop();
}

void Building_AI::PlaySound(int nameClip) {
    if (actor->monoSound) actor->monoSound->PlayThis(NameClip(nameClip));
}

void Building_AI::PlayBuildingClip(const char* clip) {
    if (!actor->cAnim) return;
    actor->cAnim->enabled = true;
    actor->cAnim->play(clip);
}

// ---- level-up ----

ecs::Routine Building_AI::TriggerUpgradeMode(Building_AI* self) {
    // Polls every frame until the mode begins, unlike the other triggers here, which test once and
    // end.
    for (;;) {
        if (UtilityChief::StateGame() == Tag::GlobalState_OnUpgradeBilding) {
            EnableBeh(self->entity, T::AI_OnUpgradeLevel);
            co_return;
        }
        co_await ecs::NextFrame{};
    }
}

ecs::Routine Building_AI::UpgradeMode(Building_AI* self) {
    // An unbought zone has no level to raise, so it idles through the mode.
    if (!self->Param().onBildingZone) {
        EnableBeh(self->entity, T::GlobalState_OffAllBeh);
    } else {
        self->StopWorkAtEnd();
        ModelLevelBuildingMono* mono = self->actor->monoBuilding;
        mono->ArmatureOnWork(false);
        engine::SceneObject* tablet = mono->goLeveling_up_tablet;
        // The mode restarts after every level bought; the tablet pops in only when it appears,
        // so holding a finger on it does not make it flicker.
        if (!tablet->activeSelf()) {
            tablet->setActive(true);
            GrowFromZero(tablet, {1, 1}, Rnd(0.06f, 0.20f));
        }
        // The tap area is raised by 40 units for this mode; Resume takes the offset back to 0.
        if (engine::Collider* c = self->actor->coll) {
            c->offset = {0, 40};
            c->radius = kLevelUpColliderRadius;
        }
    }
    co_await WaitFrames();
}

// True while the touch that began on the building is still down and levels can still be bought
// with it. The phase is tested besides the count, so the frame in which the finger lifts already
// ends the hold, and so does leaving level-up mode.
bool Building_AI::FingerStays() const {
    const ComponentBuilding* cb = Building();
    const engine::InputState& touch = TouchInput::State();
    return cb && cb->touch.on && !cb->touch.ranDry && touch.touchCount() > 0 &&
           touch.phase() != present::TouchPhase::Ended &&
           UtilityChief::StateGame() == Tag::GlobalState_OnUpgradeBilding;
}

// A new contact is owed a first level of its own, so a hold gives way as soon as one is pending.
bool Building_AI::HoldGoesOn() const {
    const ComponentBuilding* cb = Building();
    return cb && cb->touch.firstLevelsOwed == 0 && FingerStays();
}

// Each contact's first level, even when a quick tap has lifted before it comes; further levels
// only while that finger stays and no other touch came, at LevelUpHold's pace. A level that
// cannot be paid ends the hold; only a contact's first one opens the free-levels offer.
ecs::Routine Building_AI::TapUpgradeLevel(Building_AI* self) {
    // Each pass serves one contact, the inner loop its levels. Two quick taps owe 2: the first
    // pass leaves 1 and buys a level, the pending 1 breaks its hold, the second pass buys the
    // other, and the third finds nothing owed and no finger and ends.
    for (;;) {
        ComponentBuilding* cb = self->Building();
        if (!cb) co_return;
        const bool first = cb->touch.firstLevelsOwed > 0;
        if (first)
            --cb->touch.firstLevelsOwed;
        else if (!self->FingerStays())
            co_return; // a hit left over from a touch already served
        for (int bought = 0;; ++bought) {
            // The first level comes without a pause; each further one waits for as long as
            // LevelUpHold gives for the number already bought.
            if (bought > 0) {
                // The wait is given the end of the hold as its stop condition, so lifting the
                // finger does not have to sit out the pause.
                co_await Wait::AddFixed(float(LevelUpHold::SecondsBefore(bought)),
                                        [self] { return !self->HoldGoesOn(); });
                // The building can be released during the wait, so this comes before anything
                // reads its components again.
                if (!self->Alive()) co_return;
                if (!self->HoldGoesOn()) break;
            }
            ParamsZoneBuilding& p = self->Param();
            // Worked out anew for every level, because each one bought changes the price of the
            // next.
            BigInteger price = DataConstants::GetPricesNextUpgradeBilding(p);
            const ZoneEconomy::LevelStep step = ZoneEconomy::LevelUp(p, Money(), price);
            if (step.paid) {
                self->PlaySound(int(NameClip::sound_gradeBilding));
                self->PlayBuildingClip(kClipTablet);
                self->FlyingSign();
                if (step.speedDoubled) self->SpeedUpSign();
                continue;
            }
            // Nothing more for this contact, nor for taps made during it, until a new touch comes.
            if (ComponentBuilding* dry = self->Building()) {
                dry->touch.ranDry = true;
                dry->touch.firstLevelsOwed = 0;
            }
            // The offer needs a fresh contact whose very first level could not be paid, in a zone
            // of level 5 or more. At level 4, or after one level bought in the same hold, the tap
            // simply ends.
            if (bought > 0 || !first || p.levelZone < 5) co_return;
            co_await OfferTenLevels(self);
            co_return;
        }
        co_await ecs::NextFrame{};
    }
}

// The free-levels offer, in the universal banner, until it is answered.
ecs::Routine Building_AI::OfferTenLevels(Building_AI* self) {
    self->PlayBuildingClip(kClipTablet);
    co_await ecs::WaitSeconds{0.1};
    ecs::Entity banner = StaticBanners::CreateBanner(kBannerUniversal, false);
    BannerParts parts = BannerParts::Of(banner);
    // Without a banner there is nothing to answer, so the wait at the end must not be reached.
    if (!parts.object) co_return;
    if (parts.labels) {
        parts.labels->ShowImg(false);
        BannerParts::ShowImageAt(parts.labels->spriteLebelsArr, kOfferLabel);
    }
    if (parts.png) BannerParts::ShowImageAt(parts.png->images, 0);
    if (parts.txt) {
        BannerParts::ShowTextAt(parts.txt->headers, kOfferHeader);
        BannerParts::ShowTextAt(parts.txt->descriptionsBig, kOfferDescriptionBig);
        BannerParts::ShowTextAt(parts.txt->okeys, kOfferOk);
    }
    // The buttons are bound only when the banner has its full size, so a tap while it grows does
    // nothing.
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [self, e = self->entity, banner] {
        if (!W().exists(e) || !W().exists(banner)) return;
        // Either answer closes the offer; the buttons go dead at once.
        auto answer = [self, e, banner](std::function<void()> then) {
            // Everything is captured by value, `then` included: the timer and the shrink run long
            // after the growth callback that built this has returned.
            return [self, e, banner, then](ecs::Entity, ecs::Entity) {
                SetAnswers(banner, {}, {});
                TimerSafe::Add(float(StaticBanners::kButtonDelay), [self, e, banner, then] {
                    StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [self, e, banner, then] {
                        if (W().exists(e)) {
                            // Runs before continue_ is set, so the advert or the Cancel button is
                            // under way before the waiting routine moves on.
                            then();
                            if (ComponentAI* cAI = self->AI()) cAI->continue_ = true;
                        }
                        // After `then`: an advert it asked for holds play from the banner on.
                        WindowStack::Close(banner);
                    });
                });
            };
        };
        SetAnswers(banner,
                   // The ten levels come only for an advert watched to the end; without the
                   // offline entity there is no advert and play resumes.
                   answer([self, e] {
                       // Show returns false when no advert starts, and then nobody would call
                       // back, so the mode is ended here. On success the levels come later, from
                       // the callback.
                       if (!RewardedAd::Show([self, e] {
                               if (W().exists(e)) self->RewardTenLevels();
                           }))
                           WindowStack::EndMode();
                   }),
                   // Back to level-up mode, which the offer opened over.
                   answer([self] { self->ShowLevelCancelButton(true); }));
    });
    WindowStack::Open(banner, "level-up offer");
    // While this waits AI_TapUpgradeLevel stays the current behaviour, which is what the
    // GlobalState_OffAllBeh subscription looks for before it leaves the building alone.
    for (;;) {
        ComponentAI* cAI = self->AI();
        if (cAI && cAI->Continue()) break;
        co_await ecs::NextFrame{};
    }
}

void Building_AI::RewardTenLevels() {
    DataMetrica::SendMultiEvent("multi_seeADS_upgradeBuilding");
    ZoneEconomy::TenFreeLevels(Param());
    // The offer opened over level-up mode, so the player goes back to it after the levels are
    // added.
    SetState(Tag::GlobalState_OnUpgradeBilding);
}

void Building_AI::SpeedUpSign() {
    engine::Bounds b = engine::spriteBounds(*actor->monoBuilding->goArmatureOnWork);
    float w = b.extents.x * 2;
    // Starts above the building and rises: with centre.y 100 and extents.x 40 it goes from 135 to
    // 140 + 40 = 180 in 0.7 s. The growth takes 0.5 s, so the sign has its full size before it is
    // released.
    ecs::Entity info = EntityObjects::Spawn(kInfoUpId, {b.centre.x, b.centre.y * 1.35f}, false, kInfoUpTemplate);
    engine::SceneObject* o = EntityObjects::Object(info);
    if (!o) return;
    GrowFromZero(o, {0.6f, 0.6f}, 0.5f);
    Fly(info, TypeBezier::n1, {b.centre.x, b.centre.y * 1.4f + w / 2, 0}, 0.7f, Releaser(info));
}

void Building_AI::FlyingSign() {
    engine::Bounds b = engine::spriteBounds(*actor->monoBuilding->goArmatureOnWork);
    // Stays 1.5 units inside both edges of the building: bounds from 60 to 140 give an x between
    // 61.5 and 138.5.
    float x = Rnd(b.min().x + 1.5f, b.max().x - 1.5f);
    // Not pooled: a thrown body would come back from the pool still falling.
    ecs::Entity sign = EntityObjects::Spawn(kSignId, {x, b.centre.y + b.extents.x}, false);
    engine::SceneObject* o = EntityObjects::Object(sign);
    if (!o) return;
    MonoSignZone* mono = o->script<MonoSignZone>();
    if (engine::SceneObject* emblem = mono ? mono->Show(actor->typeActor) : nullptr)
        Ut::AddBufferGoRotation(emblem, Rnd(40, 200));
    float s = Rnd(0.5f, 0.9f);
    o->localScale = {s, s};
    Ut::AddBufferMoveRigidbodyImpulse(sign, Rnd(500, 900), [sign] {
        // Looked up again through the handle, because the object may have gone while the sign was
        // falling.
        engine::SceneObject* thrown = EntityObjects::Object(sign);
        if (MonoSignZone* m = thrown ? thrown->script<MonoSignZone>() : nullptr) m->OffGo();
        if (W().exists(sign)) W().release(sign);
    });
}

void Building_AI::ShowLevelCancelButton(bool show) {
    engine::SceneObject* o = EntityObjects::Object(ID::buttonLevelCancelBildUpgrade);
    if (!o) return;
    if (MonoUIButton* b = o->script<MonoUIButton>()) {
        // Made active even when the button is to be hidden, since hiding is then ShowButton's
        // work; without the script the object itself is switched.
        o->setActive(true);
        b->ShowButton(show);
    } else {
        o->setActive(show);
    }
}

// ---- pauses, idle, resume ----

ecs::Routine Building_AI::PauseLow(Building_AI* self) {
    engine::SceneObject* sign = self->actor->monoBuilding->goPriceZone;
    // CanUse may have left the sprite off when this pause replaced it, and the pause has to show
    // the plain price sign.
    if (!self->Param().onBildingZone && sign->sprite) sign->sprite->enabled = true;
    co_await WaitFrames();
}

ecs::Routine Building_AI::Idle(Building_AI*) { co_await WaitFrames(); }

ecs::Routine Building_AI::TriggerPlayResumes(Building_AI* self) {
    if (UtilityChief::StateGame() == Tag::GlobalState_OnAllBeh) EnableBeh(self->entity, T::AI_GlobalState_OnAllBeh);
    co_await ecs::NextFrame{};
}

ecs::Routine Building_AI::Resume(Building_AI* self) {
    co_await ecs::WaitSeconds{Rnd(0.03f, 0.04f)};
    SetState(Tag::GlobalState_None);
    ModelLevelBuildingMono* mono = self->actor->monoBuilding;
    // An unbought zone has no building to raise again: its sign comes back and it restarts a frame
    // later.
    if (!self->Param().onBildingZone) {
        mono->goPriceZone->setActive(true);
        co_await ecs::NextFrame{};
        EnableBeh(self->entity, T::AI_OnRestart);
        co_return;
    }
    // The working picture is hidden while the birth clip plays; WaitBirthEnd shows it again at the
    // end.
    mono->goArmatureOnWork->setActive(false);
    co_await ecs::WaitSeconds{0.03};
    mono->goFriendsBilding->setActive(false);
    mono->goLeveling_up_tablet->setActive(false);
    self->PlayBirth();
    self->PlaySound(int(NameClip::sound_explosionBuilding));
    co_await self->WaitBirthEnd(self);
    // Undoes the raised tap area of the level-up and friends modes.
    if (engine::Collider* c = self->actor->coll) c->offset = {0, 0};
    co_await ecs::NextFrame{};
    EnableBeh(self->entity, T::AI_OnRestart);
}

ecs::Routine Building_AI::TriggerBossAtWork(Building_AI* self) {
    if (UtilityChief::StateGame() == Tag::GlobalState_BossOnWork) EnableBeh(self->entity, T::AI_OnPauseHighBehavior);
    co_await ecs::NextFrame{};
}

ecs::Routine Building_AI::PauseHigh(Building_AI* self) {
    // Done once on entry; the endless wait after it keeps the building in that state while the
    // boss is at work.
    self->HideAnimBilding();
    co_await WaitFrames();
}

void Building_AI::HideAnimBilding() {
    ModelLevelBuildingMono* mono = actor->monoBuilding;
    ParamsZoneBuilding& p = Param();
    engine::SceneObject* work = mono->goArmatureOnWork;
    if (p.onBildingZone && work->animator && work->animator->isPlaying()) StopWorkAtEnd();
    if (!p.onBildingZone) {
        mono->goPriceZone->setActive(false);
    } else if (ComponentBuilding* cb = Building(); cb && p.coinAccrued > 0) {
        // A coin still flying in is shown, so its coins go too.
        if (EntityObjects::Object(cb->chest) && (CoinShown(cb->chest) || !Flying(cb->chest))) {
            // Forfeit is not given the wallet, unlike Collect in TapAndGetCoins: the coin flies to
            // the counter, but the player's money is not raised here.
            ZoneEconomy::Forfeit(p);
            SendCoinToCounter(cb->chest);
        }
    }
    mono->goOnWorkCoinNumber->setActive(false);
}

// ---- hand-over ----

ecs::Routine Building_AI::HandOverTap(Building_AI* self) {
    Building_Actor* a = self->actor;
    self->PlayBuildingClip(kClipBossGetZone);
    self->PlaySound(int(NameClip::sound_BuildingShotBoss));
    engine::Bounds b = engine::spriteBounds(*a->monoBuilding->goArmatureOnWork);
    // The top bit of the draw decides: set gives two weapons, clear gives one.
    int count = (Rand::rnd.NextRaw() >> 31) ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        float x = Rnd(b.min().x + 1.5f, b.max().x - 1.5f);
        ecs::Entity weapon = EntityObjects::Spawn(kWeaponId, {x, b.centre.y + b.extents.x}, false, kWeaponTemplate);
        engine::SceneObject* o = EntityObjects::Object(weapon);
        if (!o) continue;
        // Kept across taps, so the third one can send off the weapons of all three.
        a->cEnts.push_back(weapon);
        float s = Rnd(0.5f, 0.9f);
        GrowFromZero(o, {s, s}, 0.6f);
        BufferHandle spin;
        if (o->childCount() > 1) {
            o->child(1)->setActive(true);
            spin = Ut::AddBufferGoRotation(o->child(1), Rnd(40, 200));
        }
        engine::Vec2 dir{Rnd(-100, 100), Rnd(10, 100)};
        // Scaled to length 1, so only the impulse sets the force: (30, 40) has length 50 and
        // becomes (0.6, 0.8). The y part is at least 10, so the length is never zero and the throw
        // always goes upwards.
        dir = dir * (1.0f / dir.length());
        // After a second the weapon stops where it is and its spin ends, but it is not released:
        // it waits for the third tap.
        Ut::AddBufferMoveRigidbodyImpulse2(weapon, Rnd(500, 700), dir, 1.0f, [weapon, spin] {
            StopBody(weapon);
            Ut::RemoveBuffer(spin);
        });
    }
    co_await ecs::WaitSeconds{0.3};
    ComponentBuilding* cb = self->Building();
    cb->bossTapSelfNum = std::min(3, cb->bossTapSelfNum + 1);
    if (cb->bossTapSelfNum != 3) co_return;

    for (ecs::Entity fx : a->cEnts) {
        StopBody(fx); // the flight moves it now, not the physics
        Fly(fx, TypeBezier::n2, CounterPoint(), Rnd(0.6f, 0.7f), Releaser(fx));
    }
    co_await ecs::WaitSeconds{0.3};

    ParamsZoneBuilding& p = self->Param();
    DataGame& game = *DataGame::Use;
    // True when no other zone is owned. The zone being handed over is left out, as it still counts
    // as bought here: with zones 2 and 5 owned, handing over 5 finds zone 2 and gives false.
    bool last = true;
    for (const auto& [zone, other] : game.zoneBuildingDict)
        last = last && (zone == a->typeActor || !other.onBildingZone);
    ZoneEconomy::HandOver(p, game.moneyGangsters, DataConstants::GetBossGangstersZone(game, a->typeActor, p.levelZone),
                          last);
    if (ComponentBuilding* cb = self->Building()) ReleaseIfExists(cb->chest);
    for (ecs::Entity& fx : a->cEnts) ReleaseIfExists(fx);
    a->cEnts.clear();
    // Back to zero, so a zone bought again later needs its full three taps.
    self->Building()->bossTapSelfNum = 0;
    self->PlayBuildingClip(kClipBossToDell);
    co_await ecs::WaitSeconds{0.3};
    co_await ecs::NextFrame{};

    a->monoBuilding->ArmatureOnWork(false);
    self->PlayBuildingClip(kClipBossToDell2);
    co_await ecs::WaitSeconds{0.3};
    // Raised for one frame, so a routine polling Continue() can leave its wait, and then lowered,
    // so it does not cut short the next banner.
    if (ComponentAI* cAI = self->AI()) cAI->continue_ = true;
    co_await ecs::NextFrame{};
    if (ComponentAI* cAI = self->AI()) cAI->continue_ = false;

    // Whatever the hand-over clips did to the building's scale must not stay on the empty zone.
    a->object().localScale = {1, 1};
    int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    // Has to follow HandOver, whose payment is worked out from the level the zone had. What the
    // shop purchases keep for this zone is passed in, so it outlasts the reset.
    ZoneEconomy::Reset(p, a->typeActor, region, DataShop::KeptZoneIncomeX(game.saveShopBuyItems, a->typeActor));
    self->BarGetCoinGreen();
    // Saved after both the payment and the reset, so no save made here holds one without the
    // other.
    Save();
    EnableBeh(self->entity, T::AI_OnPause);
    co_await ecs::NextFrame{};
}

// ---- friends ----

void Building_AI::FriendsModeEntry() {
    if (!Param().onBildingZone) {
        EnableBeh(entity, T::GlobalState_OffAllBeh);
        return;
    }
    StopWorkAtEnd();
    ModelLevelBuildingMono* mono = actor->monoBuilding;
    mono->ArmatureOnWork(false);
    mono->goFriendsBilding->setActive(true);
    // Each building draws its own time, between 0.06 and 0.20 s, so the signs do not all pop in
    // together.
    GrowFromZero(mono->goFriendsBilding, {1, 1}, Rnd(0.06f, 0.20f));
    EnableBeh(entity, T::AI_OnFriendsBilding);
    if (engine::Collider* c = actor->coll) {
        c->offset = {0, 40};
        c->radius = kLevelUpColliderRadius;
    }
}

ecs::Routine Building_AI::FriendsMode(Building_AI* self) {
    DataGame& game = *DataGame::Use;
    // Only zone 1 may open the information banner, so the city shows one and not one for each
    // building. A signed-in player, or one who has closed it before, goes straight to the Cancel
    // button.
    if (game.FBLoggedInOn || self->actor->typeActor != 1 || game.onBunnerFriendsInfo) {
        self->ShowLevelCancelButton(true);
    } else {
        self->ShowLevelCancelButton(false);
        co_await ecs::WaitSeconds{0.2};
        co_await ecs::WaitSeconds{0.2};
        ecs::Entity banner = StaticBanners::CreateBanner(kBannerFriendsInfo, false);
        MonoButton* buttons = BannerParts::Of(banner).button;
        if (buttons) buttons->Show(true); // its one button: close
        // Friends mode goes on under it: the banner only keeps the touches.
        WindowStack::Open(banner, "friends info", WindowStack::Kind::TouchOnly);
        StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [self, e = self->entity, banner] {
            MonoButton* grown = BannerParts::Of(banner).button;
            MonoUIButtonNoSignals* close = grown ? grown->NoSignals(0) : nullptr;
            if (!close) return;
            close->legat = [self, e, banner](ecs::Entity, ecs::Entity) {
                TimerSafe::Add(0.15f, [self, e, banner] {
                    MonoButton* b = BannerParts::Of(banner).button;
                    if (MonoUIButtonNoSignals* c = b ? b->NoSignals(0) : nullptr) c->legat = nullptr;
                    StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds, [self, e, banner] {
                        WindowStack::Close(banner);
                        // Set only when the banner has been closed, so a player who leaves before
                        // that sees it again next time.
                        if (DataGame::Use) DataGame::Use->onBunnerFriendsInfo = true;
                        // The Cancel button, held back while the banner was open, returns half a
                        // second after it has gone.
                        TimerSafe::Add(0.5f, [self, e] {
                            if (W().exists(e)) self->ShowLevelCancelButton(true);
                        });
                    });
                });
            };
        });
    }
    co_await WaitFrames();
}

ecs::Routine Building_AI::ShareTap(Building_AI*) {
    // The share's success raises every zone's friends (the social network's side). Offline,
    // without a signed-in player, or within the share timer, nothing.
    DataGame& game = *DataGame::Use;
    // Without region data there is no timer to wait for, so sharing counts as allowed.
    bool timerOver = !DataRegion::Use || DataRegion::Use->timerFBsharing <= 0;
    if (!StaticInternet::ChecksInternetOn() || !game.FBLoggedInOn || !timerOver || !FacebookScript::Use) co_return;
    FacebookScript::Use->Share();
    co_await ecs::NextFrame{};
}
