#pragma once

#include <functional>

namespace engine {

// A screen button. Its hit area is the object's screen image or sprite. The handlers are set by
// game code, never by data: `onPress` when a touch begins on the button, `onClick` when a touch
// that began on it ends on it. Either runs only while the button is interactable.
struct Button {
    bool interactable = true;
    std::function<void()> onPress;
    std::function<void()> onClick;

    bool press() const { return run(interactable, onPress); }
    bool click() const { return run(interactable, onClick); }

private:
    static bool run(bool interactable, std::function<void()> handler) {
        // A copy: the handler may replace itself, or go with its button.
        if (!interactable || !handler) return false;
        handler();
        return true;
    }
};

} // namespace engine
