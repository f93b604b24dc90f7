#pragma once

#include <cstdint>
#include <string>

namespace present {

enum class TouchPhase : uint8_t { None, Began, Moved, Stationary, Ended, Cancelled };

// The first touch of the frame, in output pixels (origin top left). A mouse with its left
// button held is a touch too.
struct Touch {
    TouchPhase phase = TouchPhase::None;
    float x = 0, y = 0;
};

// What happened to the window since the last frame. `pause` and `resume` come only on a change
// (minimising, then losing focus, is one pause); closing gives `pause` (unless already paused)
// and `quit` in the same frame, so the app saves before it exits.
struct FrameEvents {
    Touch touch;
    bool pause = false;
    bool resume = false;
    bool focus = false;
    bool quit = false;
    // The window's pixels were lost (uncovered, resized): the next frame must be drawn even when
    // nothing in it changed.
    bool redraw = false;
    // The back key went down (Escape; a phone's back button), at most once a frame.
    bool back = false;
    // Letter and digit keys pressed this frame, lower case, in order (developer keys).
    std::string keys;
};

} // namespace present
