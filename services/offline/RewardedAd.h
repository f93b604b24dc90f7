#pragma once

#include <functional>

// Asking for a rewarded advert. The offline entity shows it (ADSChief_AI_ShowRewardedAd) and it
// stands on the WindowStack from the ask until its ending has been handled (the reward paid, or
// the advert closed early or missing and its error banner gone), so play stays stopped from the
// window that asked for it to the reward, even when that window closes first.
namespace RewardedAd {

constexpr const char* kWindowId = "rewarded advert";

// Shows an advert; `reward` runs only when it was watched to the end. False, and nothing asked,
// without the offline entity or while an advert is asked for already.
bool Show(std::function<void()> reward);
// The advert's ending has been handled: its place on the stack goes.
void Done();

} // namespace RewardedAd
