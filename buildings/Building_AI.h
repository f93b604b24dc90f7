#pragma once

#include "core/GenericActor.h"
#include "core/TypeEnumAI.h"
#include "economy/BigInteger.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

class Building_Actor;
struct ComponentAI;
struct ComponentBuilding;
struct ParamsZoneBuilding;

// The building's behaviour list, lowest priority first (the scheduler appends AI_OnPause and
// AI_OnRestart):
//    1 AI_canUse               can-buy look of an unbought, affordable zone (interruptible)
//    2 AI_OnTriggerEnter       purchase banner (tap on an unbought zone)
//    3 AI_OnPauseLowBehavior   audit pause (interruptible)
//    4 AI_AccumulationCoins    production (interruptible)
//    5 AI_TapAndGetCoins       collecting (tap)
//    6 AI_OnUpgradeLevel       level-up mode, state 207 (interruptible)
//    7 AI_TapUpgradeLevel      a touch's level-ups (staying touch in level-up mode)
//    8 AI_OnFriendsBilding     friends mode, state 212 (interruptible)
//    9 AI_TAP_FriendsBilding   share (tap in friends mode)
//   10 GlobalState_OffAllBeh   idle while a window is open (interruptible)
//   11 AI_BuyZoneEnd           appearance after a purchase
//   12 AI_OnPauseHighBehavior  boss at work, state 209 (interruptible)
//   13 AI_TapAndGetBildings    hand-over tap
//   14 AI_GlobalState_OnAllBeh play resumes, state 211
// and the reactions to the game-state key. Routines are tied to the building's entity; every
// step after a wait re-checks that the entity (and so the actor) still exists.
class Building_AI : public GenericActor<Building_Actor> {
public:
    using GenericActor::GenericActor;

    static constexpr float kLevelUpColliderRadius = 50;

    // Builds the list, subscribes to the game state and starts the start routine.
    void Setup(ecs::Entity entity);

    // Shows the coin: from the building's centre to its resting spot.
    void CreateMoney();
    // The bar is green with automatic harvest at 3 or more cycles per second, else blue.
    void BarGetCoinGreen();
    // Stops the working animation and forfeits waiting coins (the boss is at work).
    void HideAnimBilding();

    // One frame of production (run by the accumulation routine).
    void CoinNumberUp(float delta);
    // Price of the zone in the current region.
    BigInteger PriceZone() const;

    // The purchase banner's two answers (also reachable for tests and scripted input).
    void PurchaseOk();
    void PurchaseCancel();
    // The ten-free-levels reward.
    void RewardTenLevels();

    ecs::Entity entity;
    ecs::Entity cursorPurchase; // the tutorial cursor of the purchase banner

private:
    ComponentAI* AI() const;
    ComponentBuilding* Building() const;
    ParamsZoneBuilding& Param() const;
    bool Alive() const;
    // The finger that is levelling the building up is still on it, in level-up mode, and its hold
    // has not run dry.
    bool FingerStays() const;
    // ... and it is the only touch owed a level: a hold goes on.
    bool HoldGoesOn() const;

    void AddBehaviours(ComponentAI& cAI);
    void SubscribeStates();
    // Closes the open purchase banner (fading and shrinking away), if there is one.
    void ClosePurchaseBanner();
    void FriendsModeEntry();
    // The sign that rises over a building whose level completed a segment (its speed doubled).
    void SpeedUpSign();
    void FlyingSign();
    void ShowLevelCancelButton(bool show);
    void PlayBirth();
    void StopWorkAtEnd();
    void PlaySound(int nameClip);
    void PlayBuildingClip(const char* clip);
    // Ends the coin's idle animation and flies it into the money counter, where it goes.
    void SendCoinToCounter(ecs::Entity coin);

    static ecs::Routine StartRoutine(Building_AI* self);
    static ecs::Routine TriggerCanUse(Building_AI* self);
    static ecs::Routine CanUse(Building_AI* self);
    static ecs::Routine PurchaseBanner(Building_AI* self);
    static ecs::Routine PauseLow(Building_AI* self);
    static ecs::Routine TriggerAccumulation(Building_AI* self);
    static ecs::Routine Accumulation(Building_AI* self);
    static ecs::Routine TapAndGetCoins(Building_AI* self);
    static ecs::Routine TriggerUpgradeMode(Building_AI* self);
    static ecs::Routine UpgradeMode(Building_AI* self);
    static ecs::Routine TapUpgradeLevel(Building_AI* self);
    static ecs::Routine OfferTenLevels(Building_AI* self);
    static ecs::Routine FriendsMode(Building_AI* self);
    static ecs::Routine ShareTap(Building_AI* self);
    static ecs::Routine Idle(Building_AI* self);
    static ecs::Routine BuyZoneEnd(Building_AI* self);
    static ecs::Routine TriggerBossAtWork(Building_AI* self);
    static ecs::Routine PauseHigh(Building_AI* self);
    static ecs::Routine HandOverTap(Building_AI* self);
    static ecs::Routine TriggerPlayResumes(Building_AI* self);
    static ecs::Routine Resume(Building_AI* self);
    static ecs::Routine WaitBirthEnd(Building_AI* self);
};
