#pragma once

#include <functional>

namespace engine {

// A screen button. Its hit area is the object's screen image or sprite. The handlers are set by
// game code, never by data: `onPress` when a touch begins on the button, `onClick` when a touch
// that began on it ends on it. Either runs only while the button is enabled and interactable.
// `interactable` is the button's own state (shown or hidden by its widget); `enabled` switches
// the component off without touching that state, as something passing over the button does.
struct Button {
    bool interactable = true;
    std::function<void()> onPress;
    std::function<void()> onClick;
    bool enabled = true;

    bool press() const { return run(enabled && interactable, onPress); }
    bool click() const { return run(enabled && interactable, onClick); }

private:
    static bool run(bool interactable, std::function<void()> handler) {
        // A copy: the handler may replace itself, or go with its button.
        if (!interactable || !handler) return false;
        handler();
        return true;
    }
};

} // namespace engine
