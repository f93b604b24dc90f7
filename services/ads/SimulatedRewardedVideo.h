#pragma once

#include <functional>
#include <string>
#include <string_view>

class MonoAdsOverlay;

// The advert-mediation network's rewarded videos as its SDK presents them, simulated: after
// init a video becomes available kLoadSeconds later (and again that long after each show),
// unless the outcome for tests says none ever loads. Showing puts our advert overlay on screen.
// Notifications, in the SDK's terms: reward granted (watched to the end), closed (the overlay
// left), show failed (nothing to show); every other one (availability, opened, started, ended)
// goes to `other` with its name.
class SimulatedRewardedVideo {
public:
    static constexpr float kLoadSeconds = 2;

    struct Listener {
        std::function<void(std::string_view placement, int amount, std::string_view rewardName)> rewarded;
        std::function<void()> closed;
        std::function<void(int code, std::string_view description)> showFailed;
        std::function<void(std::string_view notification)> other;
    };

    // One log line with the outcome; the simulation needs nothing else from the check.
    void ValidateIntegration();
    void Init(std::string appKey);
    void OnApplicationPause(bool paused) { paused_ = paused; }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    // Moves the load on by dt seconds of play (nothing loads while paused or showing).
    void Step(float dt);
    bool IsRewardedVideoAvailable() const { return available_; }
    void ShowRewardedVideo();

    bool initialised() const { return initialised_; }
    bool showing() const { return showing_; }

private:
    void Notify(std::string_view name);

    Listener listener_;
    std::string appKey_;
    bool initialised_ = false;
    bool paused_ = false;
    bool available_ = false;
    bool showing_ = false;
    float loadLeft_ = kLoadSeconds;
};
