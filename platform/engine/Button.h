#pragma once

#include <functional>

namespace engine {

// A screen button. Its hit area is the object's screen image or sprite. `onClick` is set by
// game code, never by data; click() runs it when the button is interactable.
struct Button {
    bool interactable = true;
    std::function<void()> onClick;

    bool click() const {
        if (!interactable || !onClick) return false;
        onClick();
        return true;
    }
};

} // namespace engine
