/*
 * Brackets a rewarded advert with an entry on the window stack.
 */
#include "services/offline/RewardedAd.h"

#include "core/ID.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "services/offline/OnOffLine_Actor.h"

namespace RewardedAd {

bool Show(std::function<void()> reward) {
    if (!ID::actorOnOffLine_Ads) return false;
    const ecs::Entity ads = ID::actorOnOffLine_Ads->entity();
    // The stack entry comes first: if it is refused, the behaviour is not fired and the reward is
    // dropped without running.
    if (!WindowStack::Open(ads, kWindowId, WindowStack::Kind::HoldsPlay)) return false;
    UtilsProcessor::EnableBeh(ads, TypeEnumAI::ADSChief_AI_ShowRewardedAd, ecs::kNoEntity, std::move(reward));
    return true;
}

void Done() {
    if (ID::actorOnOffLine_Ads) WindowStack::Close(ID::actorOnOffLine_Ads->entity());
}

} // namespace RewardedAd
