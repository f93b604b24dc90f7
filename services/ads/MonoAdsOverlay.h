#pragma once

#include "platform/engine/Script.h"
#include "services/ControllerHold.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

// The full-screen advert that the simulated networks show ("MonoAdsOverlay" on the prefab
// "Ads Overlay"): a short animated advert with a visible countdown and a close control. When the
// countdown runs out the advert counts as watched (`completed`), shows its "reward earned" line
// and leaves by itself a moment later; the close control ends it at any time (`closed` comes
// whenever it leaves, after `completed` or without it). While it is on screen the touch
// controller is switched off, so no tap reaches the city behind it.
//
// Fields: "countdown" (a text), "close" (an object with an engine button), "bar" (a screen
// image whose fill shows the time watched, optional), "earned" (an object shown once watched,
// optional).
class MonoAdsOverlay : public engine::Script {
public:
    static constexpr const char* kPrefab = "Ads Overlay";
    static constexpr float kLength = 5;          // seconds until the advert counts as watched
    static constexpr float kLinger = 1;          // seconds the "reward earned" line stays
    static constexpr float kViewerCloses = 1.5f; // when the scripted viewer closes early

    struct Ending {
        std::function<void()> completed;
        std::function<void()> closed;
    };

    // Spawns the overlay over the whole view of the level; null without a level or the prefab.
    // With closeEarly the viewer closes it kViewerCloses seconds in (tests and scripted runs).
    static MonoAdsOverlay* Open(Ending ending, bool closeEarly);

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

    // The close control.
    void Close();

    float Remaining() const { return remaining_; }
    bool Completed() const { return completed_; }

private:
    void ShowCountdown();

    engine::SceneObject* countdown_ = nullptr;
    engine::SceneObject* close_ = nullptr;
    engine::SceneObject* bar_ = nullptr;
    engine::SceneObject* earned_ = nullptr;

    Ending ending_;
    bool closeEarly_ = false;
    float elapsed_ = 0;
    float remaining_ = kLength;
    bool completed_ = false;
    bool closed_ = false;
    ControllerHold controller_;
};
