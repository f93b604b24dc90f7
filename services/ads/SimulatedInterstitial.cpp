/*
 * Imitates one interstitial's life: Load starts a timer, Step runs it down and reports success or
 * failure, and Show opens the overlay and passes its endings to the listener.
 */
#include "services/ads/SimulatedInterstitial.h"

#include "services/ads/AdsServices.h"
#include "services/ads/MonoAdsOverlay.h"

void SimulatedInterstitial::Load() {
    if (loading_ || loaded_ || shown_) return;
    loading_ = true;
    loadLeft_ = kLoadSeconds;
}

void SimulatedInterstitial::Step(float dt) {
    if (!loading_) return;
    loadLeft_ -= dt;
    if (loadLeft_ > 0) return;
    loading_ = false;
    if (AdsServices::Outcome() == AdViewerOutcome::Unavailable) {
        if (listener_.loadFailed) listener_.loadFailed("No fill");
        return;
    }
    loaded_ = true;
    if (listener_.loadCompleted) listener_.loadCompleted();
}

void SimulatedInterstitial::Show() {
    if (!loaded_ || shown_) return;
    MonoAdsOverlay::Ending ending;
    // Both callbacks capture this object, so it must outlive the overlay unless its listener is
    // emptied first... they read listener_ when called, not now.
    ending.completed = [this] {
        if (listener_.videoCompleted) listener_.videoCompleted();
    };
    ending.closed = [this] {
        if (listener_.dismissed) listener_.dismissed();
    };
    // An interstitial object serves one show; the wrapper makes a new one for the next.
    loaded_ = false;
    // Without an overlay no ending would come, so the dismissal is reported at once.
    if (!MonoAdsOverlay::Open(std::move(ending), AdsServices::Outcome() == AdViewerOutcome::Closed)) {
        if (listener_.dismissed) listener_.dismissed();
        return;
    }
    shown_ = true;
    if (listener_.displayed) listener_.displayed();
}
