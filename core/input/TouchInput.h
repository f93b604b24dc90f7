#pragma once

#include "platform/engine/InputState.h"
#include "platform/present/FrameEvents.h"

// The first touch of the frame that the touch controller reads. The window backend copies its
// frame events' touch here before each frame; the headless runner sets one per frame from its
// script. A tap must stay down across at least one physics step (0.02 s of game time) for the
// controller's collider to meet anything: begin it, hold it stationary a few frames, then end it.
namespace TouchInput {

engine::InputState& State();

// A touch in screen pixels (origin top left), as the window backend reports it.
void Set(present::Touch touch);
// A touch at a view point of the main camera (0 to 1, origin bottom left), as scripts give it.
void SetAtView(present::TouchPhase phase, float viewX, float viewY);
// No touch this frame.
void Clear();

} // namespace TouchInput
