/*
 * Keeps an interstitial in stock through a routine, while update advances its loading and its
 * listener sets the flags that the Iads methods report. onLoadCompleted drives the cycle: a
 * finished load sets it, AdShow clears it, and the routine then makes the next one. A shown
 * interstitial moves to shown_, so that its replacement does not destroy it under its overlay.
 */
#include "services/ads/ADS_myTarget.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/engine/Settings.h"
#include "services/ServiceLog.h"
#include "services/ads/AdsServices.h"
#include "ui/texts/GameLocalization.h"

#include <charconv>
#include <string>

namespace {
const bool registered = engine::registerScript<ADS_myTarget>("ADS_myTarget");

std::uint32_t SlotFromSettings() {
    if (!AdsServices::settings || !AdsServices::settings->has(ADS_myTarget::kSlotSetting)) return 0;
    std::string text = AdsServices::settings->text(ADS_myTarget::kSlotSetting);
    std::uint32_t slot = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
    // The whole text must be a number that fits 32 bits. "12a" parses as 12 but stops before the
    // end, so it gives slot 0 with a warning.
    if (error != std::errc() || end != text.data() + text.size()) {
        ServiceWarning("ADS_myTarget: the setting ads.myTarget.slotId is not a slot number: " + text);
        return 0;
    }
    return slot;
}
} // namespace

void ADS_myTarget::setup() {
    ANDROID_SLOT_ID = SlotFromSettings();
    // The language is read only here. In any other one the routine does not start, so no
    // interstitial is made.
    if (GameLocalization().language() != "Russian") return;
    loading_ = GameWorld().run(Loading());
    enableUpdate(true);
}

ecs::Routine ADS_myTarget::Loading() {
    co_await ecs::WaitSeconds{0.5};
    for (;;) {
        if (!onLoadCompleted) {
            NewInterstitial();
            // This is also the time a request has to load before the next pass replaces it.
            co_await ecs::WaitSeconds{3.5};
        } else {
            co_await ecs::WaitSeconds{2};
        }
    }
}

void ADS_myTarget::NewInterstitial() {
    _interstitialAd = std::make_unique<SimulatedInterstitial>(ANDROID_SLOT_ID);
    SimulatedInterstitial::Listener listener;
    listener.loadCompleted = [this] { onLoadCompleted = true; };
    listener.loadFailed = [](std::string_view message) { ServiceLog("OnAdLoadFailed: " + std::string(message)); };
    listener.videoCompleted = [this] { showFinished = true; };
    // The overlay's leaving is reported after a watched advert too, so showFailed can follow
    // showFinished until AdReset clears both.
    listener.dismissed = [this] { showFailed = true; };
    _interstitialAd->SetListener(std::move(listener));
    _interstitialAd->Load();
}

void ADS_myTarget::update(float dt) {
    if (_interstitialAd) _interstitialAd->Step(dt);
}

void ADS_myTarget::onDestroy() {
    GameWorld().stop(loading_);
    // The overlay of a show still on screen must not call back into this script.
    if (shown_) shown_->SetListener({});
}

bool ADS_myTarget::loading() const { return GameWorld().isRunning(loading_); }

Iads* ADS_myTarget::AdShow() {
    // The last show's dismissal may have come after the chief reset us.
    AdReset();
    if (_interstitialAd) {
        shown_ = std::move(_interstitialAd);
        shown_->Show();
    }
    onLoadCompleted = false;
    return this;
}

void ADS_myTarget::AdReset() {
    showFinished = false;
    showFailed = false;
}
