/*
 * Holds the session's one touch, and each setter replaces the one before.
 */
#include "core/input/TouchInput.h"

#include "core/input/ScreenView.h"
#include "platform/session/Session.h"

namespace TouchInput {

engine::InputState& State() { return Session::Current().Get<engine::InputState>(); }

void Set(present::Touch touch) { State().setTouch(touch); }

void SetAtView(present::TouchPhase phase, float viewX, float viewY) {
    // The conversion uses the camera and output size of this moment; the stored pixel does not
    // follow later changes.
    const engine::Vec2 pixel = ScreenView::Current().viewToScreen({viewX, viewY});
    State().setTouch({phase, pixel.x, pixel.y});
}

void Clear() { State().setTouch({}); }

} // namespace TouchInput
