#pragma once

#include <cstdint>

namespace present {

// How long the window waits between frames. While the player touches the game, or most recent
// frames differ (something moves smoothly), frames come at the display's 60 a second. A screen
// that changes only now and then (a blinking mark, a pose stepping a few times a second) is
// looked at 20 times a second: each change still shows, and the game sleeps in between. Times
// are milliseconds of the window's clock.
class FramePacer {
public:
    static constexpr uint32_t kBusyMs = 1000 / 60;
    static constexpr uint32_t kIdleMs = 1000 / 20;
    // Input keeps the frames at full rate this long after it.
    static constexpr uint32_t kInputHoldMs = 1000;

    void input(uint32_t now) {
        lastInput_ = now;
        sawInput_ = true;
    }
    // One frame is over; `changed`: it differed from the one before.
    void frame(bool changed);
    // The wait from one frame's start to the next.
    uint32_t intervalMs(uint32_t now) const;

private:
    // The last frames, newest in bit 0: set where the frame changed.
    uint32_t history_ = 0;
    uint32_t lastInput_ = 0;
    bool sawInput_ = false;
};

} // namespace present
