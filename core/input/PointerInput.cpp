/*
 * Stores each touch before feeding the buttons, so handlers that run during the feed already see
 * this frame's touch; view points become pixels first.
 */
#include "core/input/PointerInput.h"

#include "core/input/ScreenView.h"
#include "core/input/TouchInput.h"
#include "core/WindowStack.h"

void PointerInput::Feed(present::Touch touch) {
    TouchInput::Set(touch);
    buttons_.feed(scene_, ScreenView::Current(), touch, WindowStack::TakesTouch);
}

void PointerInput::FeedAtView(present::TouchPhase phase, float viewX, float viewY) {
    const engine::Vec2 pixel = ScreenView::Current().viewToScreen({viewX, viewY});
    Feed({phase, pixel.x, pixel.y});
}
