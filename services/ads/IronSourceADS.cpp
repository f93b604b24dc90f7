/*
 * Turns the network's callbacks into two flags that the caller polls through Iads. awake
 * initialises the network and subscribes to the app's pause and resume, and update passes the
 * frame time on. The listener is installed in onEnable and replaced by an empty one in onDisable,
 * so the network's callbacks reach the script only while it is enabled.
 */
#include "services/ads/IronSourceADS.h"

#include "platform/engine/AppLife.h"
#include "platform/engine/ScriptTypes.h"
#include "platform/engine/Settings.h"
#include "services/ServiceLog.h"
#include "services/ads/AdsServices.h"

#include <string>

namespace {
const bool registered = engine::registerScript<IronSourceADS>("IronSourceADS");

constexpr const char* kEngine = "turf-tycoon engine (simulated network)";
} // namespace

void IronSourceADS::awake() {
    ServiceLog(std::string("IronSourceADS: validate integration, ") + kEngine);
    network_.ValidateIntegration();
    std::string appKey;
    if (AdsServices::settings && AdsServices::settings->has(kAppKeySetting))
        appKey = AdsServices::settings->text(kAppKeySetting);
    // The key is a credential of the network: it is handed over, never logged.
    ServiceLog(std::string("IronSourceADS: init, ") + kEngine);
    network_.Init(std::move(appKey));
    // The handler captures this script, so the subscription has to end in onDestroy. App events
    // other than pause and resume are ignored.
    if (AdsServices::appLife)
        appLifeSubscription_ = AdsServices::appLife->subscribe([this](engine::AppLife::Event event) {
            if (event == engine::AppLife::Event::Pause) OnApplicationPause(true);
            if (event == engine::AppLife::Event::Resume) OnApplicationPause(false);
        });
    enableUpdate(true);
}

void IronSourceADS::onEnable() {
    SimulatedRewardedVideo::Listener listener;
    // The amount and the reward's name are only logged; what the player gets is left to whoever
    // reads showFinished.
    listener.rewarded = [this](std::string_view placement, int amount, std::string_view rewardName) {
        ServiceLog("IronSourceADS: rewarded " + std::to_string(amount) + " " + std::string(rewardName) + " (" +
                   std::string(placement) + ")");
        showFinished = true;
    };
    listener.closed = [this] {
        ServiceLog("IronSourceADS: closed");
        // Set on every close, even after a reward. Both flags can therefore be true at once, and a
        // caller that looks for the reward has to test showFinished first.
        showFailed = true;
    };
    listener.showFailed = [this](int code, std::string_view description) {
        ServiceLog("IronSourceADS: show failed, code " + std::to_string(code) + ": " + std::string(description));
        showFailed = true;
    };
    listener.other = [](std::string_view notification) { ServiceLog("IronSourceADS: " + std::string(notification)); };
    network_.SetListener(std::move(listener));
}

void IronSourceADS::onDisable() { network_.SetListener({}); }

void IronSourceADS::onDestroy() {
    // A subscription of 0 means that awake made none, so there is nothing to end.
    if (AdsServices::appLife && appLifeSubscription_) AdsServices::appLife->unsubscribe(appLifeSubscription_);
    appLifeSubscription_ = 0;
}

void IronSourceADS::update(float dt) { network_.Step(dt); }

void IronSourceADS::OnApplicationPause(bool paused) {
    ServiceLog(std::string("IronSourceADS: application pause ") + (paused ? "true" : "false"));
    network_.OnApplicationPause(paused);
}

// Asked of the network at each call rather than read from a flag kept here.
bool IronSourceADS::AdIsReady() { return network_.IsRewardedVideoAvailable(); }

Iads* IronSourceADS::AdShow() {
    // The network closes a watched video after its reward, once the chief has reset us: that
    // late close belongs to the last show, not to this one.
    AdReset();
    // Has to follow the reset: if the network reports a failure from within this call, a later
    // reset would wipe it out.
    network_.ShowRewardedVideo();
    onLoadCompleted = false;
    return this;
}

void IronSourceADS::AdReset() {
    showFinished = false;
    showFailed = false;
}
