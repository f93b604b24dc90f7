#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Script.h"

// Keeps the camera of its object at a fixed aspect on every screen by letterboxing. RescaleCamera
// runs once when the object starts: it fits the view rectangle to aspectX : aspectY on the output
// (ScreenView's size) with black bars above and below on a narrower screen and beside on a wider
// one, and gives the camera that aspect. The engine fits the drawn view by the same rule every
// frame, so a window resized later still shows bars of the right size.
class CameraResolution : public engine::Script {
public:
    float aspectX = 9, aspectY = 16;
    int ScreenSizeX = 0, ScreenSizeY = 0; // the output the view was last fitted to
    engine::ViewRect viewRect;            // view fractions, origin bottom left

    void RescaleCamera();

    void configure(const engine::Fields& fields) override;
    void setup() override;
};
