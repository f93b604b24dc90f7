#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

// The app's pause, resume and focus notifications and the time scale. pause and resume notify
// only on a change; focus always does. Listeners run at once, in subscription order, and may
// unsubscribe (themselves or others) while being called.
class AppLife {
public:
    enum class Event : uint8_t { Pause, Resume, Focus };
    using Listener = std::function<void(Event)>;

    int subscribe(Listener listener);
    void unsubscribe(int id);

    void pause();
    void resume();
    void focus();
    bool paused() const { return paused_; }

    // Scaled time: game time is frame time × the scale (0 stops everything, as a covering
    // advert does).
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float scaled(float dt) const { return dt * timeScale_; }

private:
    void notify(Event event);
    std::map<int, Listener> listeners_;
    int nextId_ = 1;
    bool paused_ = false;
    float timeScale_ = 1;
};

} // namespace engine
