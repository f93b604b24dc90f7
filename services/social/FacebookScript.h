#pragma once

#include "platform/engine/Script.h"
#include "platform/session/SessionAccess.h"
#include "services/social/SimulatedSocialNetwork.h"

// The social network's calls ("FacebookScript", one scene object of the level): when it is
// enabled the network starts; while the network's own screens cover the game the time scale is
// 0, and 1 again when they leave. Use is the one there is (null without a level).
class FacebookScript : public engine::Script {
public:
    static constexpr int kSignInCrystals = 50;
    static constexpr double kAnswerDelay = 0.1; // after the sign-in's answer
    static constexpr double kRewardDelay = 0.3; // after a successful share
    static constexpr const char* kStorePageSetting = "addresses.storePage";
    static constexpr const char* kAppIdSetting = "social.facebook.appId";

    static constexpr SessionPointer<FacebookScript> Use{};

    void awake() override;
    void onDestroy() override;

    // Sign-in with the read permissions "public_profile" and "email". Signed in: +50 crystals,
    // the one-time event "single_FBLogin", FBLoggedInOn set and saved, the sign-in button hidden.
    void FBLogin();
    // Shares the store page. Only a plain success (no post identifier) gives the share reward:
    // one friend in every zone, the game saved, the share timer set and the region saved.
    void Share();

    SimulatedSocialNetwork& network() { return network_; }

private:
    void Initialised();
    static void ShareReward();

    SimulatedSocialNetwork network_;
};
