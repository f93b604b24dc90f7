#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The second network's full-screen advert for one slot, as its SDK presents it, simulated: a
// load answers kLoadSeconds later with load completed, or with load failed when the outcome for
// tests says nothing loads; showing puts our advert overlay on screen. Notifications: load
// completed, load failed (with a message), displayed, video completed (watched to the end),
// dismissed (the overlay left), clicked (never: the overlay has no link).
class SimulatedInterstitial {
public:
    static constexpr float kLoadSeconds = 1.5f;

    struct Listener {
        std::function<void()> loadCompleted;
        std::function<void(std::string_view message)> loadFailed;
        std::function<void()> displayed;
        std::function<void()> videoCompleted;
        std::function<void()> dismissed;
        std::function<void()> clicked;
    };

    explicit SimulatedInterstitial(std::uint32_t slotId) : slotId_(slotId) {}

    void SetListener(Listener listener) { listener_ = std::move(listener); }
    void Load();
    // Moves a requested load on by dt seconds.
    void Step(float dt);
    // Nothing happens unless a load completed.
    void Show();

    std::uint32_t slotId() const { return slotId_; }
    bool loaded() const { return loaded_; }

private:
    std::uint32_t slotId_;
    Listener listener_;
    bool loading_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    float loadLeft_ = 0;
};
