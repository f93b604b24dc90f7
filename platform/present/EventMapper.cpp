/*
 * Turns SDL events into one FrameEvents per frame, following a single press of the mouse or a
 * finger. handle() updates the held press, queues its start and end in edges_ and gathers one-off
 * flags in pending_. frame() then hands out the flags and at most one edge, so a quick tap is
 * spread over two frames instead of being lost.
 */
#include "platform/present/EventMapper.h"

#include <SDL.h>

namespace present {

void EventMapper::setSizes(int pixelW, int pixelH, int windowW, int windowH) {
    pixelW_ = float(pixelW);
    pixelH_ = float(pixelH);
    // Mouse positions come in window units, finger positions as fractions of the window. With 720
    // pixels across a 360 wide window the scale is 2, so a click at 100 lands on 200. A zero size
    // gives 1 instead of a division by zero.
    scaleX_ = windowW > 0 ? float(pixelW) / windowW : 1.0f;
    scaleY_ = windowH > 0 ? float(pixelH) / windowH : 1.0f;
}

void EventMapper::begin(Source source, int64_t finger, float x, float y) {
    // While one press is held, a second finger is ignored; its later motion and release fail the
    // finger id check in handle().
    if (source_ != Source::None) return;
    source_ = source;
    finger_ = finger;
    x_ = x;
    y_ = y;
    moved_ = false;
    edges_.push_back({TouchPhase::Began, x, y});
}

void EventMapper::move(float x, float y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    moved_ = true;
}

void EventMapper::end(TouchPhase phase, float x, float y) {
    // Lets pause() call this with nothing held, and keeps a release that follows a cancel from
    // adding a second edge.
    if (source_ == Source::None) return;
    source_ = Source::None;
    x_ = x;
    y_ = y;
    edges_.push_back({phase, x, y});
}

void EventMapper::pause() {
    // A finger held while the app leaves the screen is not a tap.
    end(TouchPhase::Cancelled, x_, y_);
    // Minimizing can bring several of these window events; only the first raises the flag until
    // resume() clears paused_.
    if (!paused_) pending_.pause = true;
    paused_ = true;
}

void EventMapper::resume() {
    pending_.focus = true;
    if (paused_) pending_.resume = true;
    paused_ = false;
}

void EventMapper::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches; skipping them leaves each tap to the finger
        // events alone.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            begin(Source::Mouse, 0, e.button.x * scaleX_, e.button.y * scaleY_);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && source_ == Source::Mouse)
            move(e.motion.x * scaleX_, e.motion.y * scaleY_);
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && source_ == Source::Mouse)
            end(TouchPhase::Ended, e.button.x * scaleX_, e.button.y * scaleY_);
        break;
    case SDL_FINGERDOWN: begin(Source::Finger, e.tfinger.fingerId, e.tfinger.x * pixelW_, e.tfinger.y * pixelH_); break;
    case SDL_FINGERMOTION:
        if (source_ == Source::Finger && e.tfinger.fingerId == finger_)
            move(e.tfinger.x * pixelW_, e.tfinger.y * pixelH_);
        break;
    case SDL_FINGERUP:
        if (source_ == Source::Finger && e.tfinger.fingerId == finger_)
            end(TouchPhase::Ended, e.tfinger.x * pixelW_, e.tfinger.y * pixelH_);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: // a browser tab put away
        case SDL_WINDOWEVENT_FOCUS_LOST: pause(); break;
        case SDL_WINDOWEVENT_SHOWN:
            // Shown first at start, when nothing was paused.
            if (paused_) resume();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: resume(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: pending_.redraw = true; break;
        case SDL_WINDOWEVENT_CLOSE:
            pause();
            pending_.quit = true;
            break;
        default: break;
        }
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        if (!e.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) pending_.back = true;
        if (!e.key.repeat && ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)))
            pending_.keys.push_back(char(key));
        break;
    }
    case SDL_QUIT:
        pause();
        pending_.quit = true;
        break;
    default: break;
    }
}

FrameEvents EventMapper::frame() {
    FrameEvents out = pending_;
    pending_ = {};
    // Queued edges go before the held position. Press, move and release within one frame give
    // Began now and the end in the next, with no Moved between.
    if (!edges_.empty()) {
        const Edge edge = edges_.front();
        edges_.pop_front();
        out.touch = {edge.phase, edge.x, edge.y};
    } else if (source_ != Source::None) {
        out.touch = {moved_ ? TouchPhase::Moved : TouchPhase::Stationary, x_, y_};
        moved_ = false;
    }
    return out;
}

} // namespace present
