#pragma once

#include "platform/engine/Script.h"
#include "services/ads/Iads.h"
#include "services/ads/SimulatedRewardedVideo.h"

// The advert-mediation network's rewarded videos behind Iads ("IronSourceADS", a child of the
// offline entity). At start it runs the network's integration check and initialises it with the
// application key (setting "ads.ironSource.appKey"); while enabled it listens to the network:
// reward granted sets showFinished, closed and show failed set showFailed, every other
// notification is only logged. Pause and resume of the app are forwarded to the network.
class IronSourceADS : public engine::Script, public Iads {
public:
    static constexpr const char* kAppKeySetting = "ads.ironSource.appKey";

    bool onLoadCompleted = false;
    bool showFinished = false;
    bool showFailed = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update(float dt) override;

    void OnApplicationPause(bool paused);

    bool AdIsReady() override;
    Iads* AdShow() override;
    bool ShowFinished() override { return showFinished; }
    bool ShowFailed() override { return showFailed; }
    void AdReset() override;

    SimulatedRewardedVideo& network() { return network_; }

private:
    SimulatedRewardedVideo network_;
    int appLifeSubscription_ = 0;
};
