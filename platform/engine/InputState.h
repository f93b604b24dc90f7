#pragma once

#include "platform/engine/Camera.h"
#include "platform/present/FrameEvents.h"

namespace engine {

// The first touch of the current frame, in output pixels (origin top left), as the window
// backend or the headless script gives it once per frame; a mouse with its button held counts.
class InputState {
public:
    void setTouch(present::Touch touch) { touch_ = touch; }
    const present::Touch& touch() const { return touch_; }
    present::TouchPhase phase() const { return touch_.phase; }
    int touchCount() const { return touch_.phase == present::TouchPhase::None ? 0 : 1; }

    Vec2 screenPoint() const { return {touch_.x, touch_.y}; }
    Vec2 viewPoint(const CameraView& view) const { return view.screenToView(screenPoint()); }
    Vec2 worldPoint(const CameraView& view) const { return view.screenToWorld(screenPoint()); }

private:
    present::Touch touch_;
};

} // namespace engine
