#pragma once

#include "core/ActorMono.h"
#include "core/ID.h"
#include "services/offline/Dice.h"

#include <array>
#include <memory>

class Iads;
class OnOffLine_AI;

// The offline entity of the level ("OnOffLine_Actor", registered as ID::actorOnOffLine_Ads):
// it pays the return from an absence and serves every rewarded advert. Its two providers are
// the IronSourceADS and ADS_myTarget scripts on its own object or its children; outside Russian
// (or without the second one) the first serves both slots.
//
// Asking for an advert: RewardedAd::Show(reward) (which fires ADSChief_AI_ShowRewardedAd on this
// entity and holds play on the WindowStack until the ending is handled); the reward runs only when
// the advert was watched to the end.
class OnOffLine_Actor : public ActorMono {
public:
    static constexpr const char* kIronSource = "chance_Ad_IronSource";
    static constexpr const char* kMyTarget = "chance_Ad_MyTarget";

    OnOffLine_Actor();
    ~OnOffLine_Actor() override;

    Iads* ironSourceADS = nullptr;
    Iads* ads_myTarget = nullptr;
    Iads* tempADS = nullptr; // the provider whose advert is on screen
    std::array<Dice, 2> dices{Dice{kIronSource, 80}, Dice{kMyTarget, 20}};
    const Dice* nextDice = nullptr;
    // The last rewarded advert was closed early, failed, or could not be shown at all (the roulette
    // panel closes on that when play resumes).
    bool lastRewardedAdFailed = false;

    // Each die's weight from its term, when the localisation source has it as a whole number.
    void ReadChances();
    // From now on every refresh of the remote source reads the chances again (once).
    void SubscribeRemoteRefresh();

protected:
    void Setup() override;
    void OnDestroyActor() override;

private:
    std::unique_ptr<OnOffLine_AI> ai_;
    int refreshSubscription_ = 0;
};

namespace ID {
inline constexpr SessionPointer<OnOffLine_Actor> actorOnOffLine_Ads{};
}
