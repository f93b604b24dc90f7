#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"
#include "services/ads/Iads.h"
#include "services/ads/SimulatedInterstitial.h"

#include <cstdint>
#include <memory>

// The second network's full-screen adverts behind Iads ("ADS_myTarget", a child of the offline
// entity), used only when the game speaks Russian: then, from set-up on, it keeps an
// interstitial of its slot (setting "ads.myTarget.slotId") loaded, making a new one 3.5 s after
// each request that has not loaded and after each show. In any other language it does nothing.
class ADS_myTarget : public engine::Script, public Iads {
public:
    static constexpr const char* kSlotSetting = "ads.myTarget.slotId";

    std::uint32_t ANDROID_SLOT_ID = 0;
    bool onLoadCompleted = false;
    bool showFinished = false;
    bool showFailed = false;

    void setup() override;
    void update(float dt) override;
    void onDestroy() override;

    bool AdIsReady() override { return onLoadCompleted; }
    Iads* AdShow() override;
    bool ShowFinished() override { return showFinished; }
    bool ShowFailed() override { return showFailed; }
    void AdReset() override;

    // The interstitial waiting to be shown (none before the first request).
    SimulatedInterstitial* interstitial() const { return _interstitialAd.get(); }
    bool loading() const;

private:
    ecs::Routine Loading();
    void NewInterstitial();

    std::unique_ptr<SimulatedInterstitial> _interstitialAd;
    std::unique_ptr<SimulatedInterstitial> shown_; // kept until its overlay has left
    ecs::RoutineHandle loading_;
};
