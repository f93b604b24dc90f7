#pragma once

#include "platform/engine/ButtonInput.h"
#include "platform/present/FrameEvents.h"

namespace engine {
class Scene;
}

// The one way in for the pointer: the window's mouse or first finger and the headless script's
// tap, hold and drag all arrive here, one touch a frame, before the frame runs. Each touch goes to
// the screen buttons of the scene (press on begin, click on an end over the button it began on;
// their handlers run at once; while windows are open only the top one's buttons) and to the touch
// controller, which reads it (TouchInput) during the frame. A touch on a screen button reaches the
// city under it too: windows keep the city out by the game-state key, not by the pointer.
class PointerInput {
public:
    explicit PointerInput(engine::Scene& scene) : scene_(scene) {}

    // A touch in screen pixels (origin top left).
    void Feed(present::Touch touch);
    // A touch at a view point of the main camera (0 to 1, origin bottom left), as scripts give it.
    void FeedAtView(present::TouchPhase phase, float viewX, float viewY);
    // No touch this frame.
    void Clear() { Feed({}); }

private:
    engine::Scene& scene_;
    engine::ButtonInput buttons_;
};
