/*
 * Simulates a rewarded video: Step counts a load down, ShowRewardedVideo spends the loaded video
 * and opens the overlay, and the overlay's callbacks report the reward and the closing. The
 * countdown restarts after each close or failed opening, so the caller has to keep calling Step
 * for another video to come.
 */
#include "services/ads/SimulatedRewardedVideo.h"

#include "services/ServiceLog.h"
#include "services/ads/AdsServices.h"
#include "services/ads/MonoAdsOverlay.h"

void SimulatedRewardedVideo::ValidateIntegration() {
    ServiceLog(AdsServices::Outcome() == AdViewerOutcome::Unavailable
                   ? "rewarded video network: integration ok (simulated, no fill)"
                   : "rewarded video network: integration ok (simulated)");
}

void SimulatedRewardedVideo::Init(std::string appKey) {
    appKey_ = std::move(appKey);
    initialised_ = true;
    loadLeft_ = kLoadSeconds;
}

// With kLoadSeconds at 2, four steps of 0.5 bring loadLeft_ to 0 and the video becomes available.
// A pause keeps the time left instead of restarting it.
void SimulatedRewardedVideo::Step(float dt) {
    if (!initialised_ || paused_ || showing_ || available_) return;
    if (AdsServices::Outcome() == AdViewerOutcome::Unavailable) return;
    loadLeft_ -= dt;
    if (loadLeft_ > 0) return;
    available_ = true;
    Notify("onRewardedVideoAvailabilityChanged: true");
}

void SimulatedRewardedVideo::ShowRewardedVideo() {
    if (!available_ || showing_) {
        if (listener_.showFailed) listener_.showFailed(509, "Show Fail - No ads to show");
        return;
    }
    // Taken back before the overlay opens: one load pays for one show, and Step counts down again
    // only while available_ is false.
    available_ = false;
    Notify("onRewardedVideoAvailabilityChanged: false");
    MonoAdsOverlay::Ending ending;
    ending.completed = [this] {
        Notify("onRewardedVideoAdEnded");
        if (listener_.rewarded) listener_.rewarded("DefaultRewardedVideo", 1, "Virtual Item");
    };
    ending.closed = [this] {
        showing_ = false;
        loadLeft_ = kLoadSeconds;
        if (listener_.closed) listener_.closed();
    };
    MonoAdsOverlay* overlay =
        MonoAdsOverlay::Open(std::move(ending), AdsServices::Outcome() == AdViewerOutcome::Closed);
    // showing_ is still false here, so Step can start the next load at once.
    if (!overlay) {
        loadLeft_ = kLoadSeconds;
        if (listener_.showFailed) listener_.showFailed(510, "Show Fail - the advert could not be displayed");
        return;
    }
    showing_ = true;
    Notify("onRewardedVideoAdOpened");
    Notify("onRewardedVideoAdStarted");
}

void SimulatedRewardedVideo::Notify(std::string_view name) {
    if (listener_.other) listener_.other(name);
}
