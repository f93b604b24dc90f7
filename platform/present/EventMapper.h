#pragma once

#include "platform/present/FrameEvents.h"

#include <cstdint>
#include <deque>

union SDL_Event;

namespace present {

// Turns SDL events into FrameEvents: feed every event of a frame to handle(), then take the
// frame's result with frame(). Only the first touch counts: a second finger, or the mouse while
// a finger is down, is ignored until the first one ends. A press and release within one frame
// give Began in this frame and Ended in the next, so no tap is lost.
class EventMapper {
public:
    // Window size in pixels and in SDL's window coordinates (they differ on high-density screens).
    void setSizes(int pixelW, int pixelH, int windowW, int windowH);
    void handle(const SDL_Event& event);
    FrameEvents frame();

private:
    enum class Source : uint8_t { None, Mouse, Finger };
    struct Edge {
        TouchPhase phase;
        float x, y;
    };
    void begin(Source source, int64_t finger, float x, float y);
    void move(float x, float y);
    void end(TouchPhase phase, float x, float y);
    void pause();
    void resume();

    float pixelW_ = 1, pixelH_ = 1, scaleX_ = 1, scaleY_ = 1;
    Source source_ = Source::None;
    int64_t finger_ = 0;
    float x_ = 0, y_ = 0;
    bool moved_ = false;
    std::deque<Edge> edges_;
    bool paused_ = false;
    FrameEvents pending_;
};

} // namespace present
