#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vec2.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A rectangle in view fractions of the screen: origin bottom left, 0 to 1.
struct ViewRect {
    float x = 0, y = 0, w = 1, h = 1;
    friend bool operator==(ViewRect, ViewRect) = default;
};

// The part of a screen of width × height pixels that shows a view of aspect aspectX : aspectY,
// centred, with black bars above and below (a narrower screen) or left and right (a wider one).
ViewRect fitViewport(float aspectX, float aspectY, int width, int height);

// An orthographic camera on its object: it looks at its object's world position and shows
// 2 × halfHeight world units from bottom to top at the target aspect on every screen.
struct Camera {
    float halfHeight = 640;
    float aspectX = 9, aspectY = 16;
    int depth = 0;                   // cameras draw in rising depth
    std::vector<std::string> layers; // the sorting layers it draws; empty for all
    Color background{0, 0, 0, 0};    // drawn under its view unless transparent
    bool enabled = true;

    bool drawsLayer(const std::string& layer) const;
};

// One camera on one screen: every conversion between screen pixels (origin top left, y down),
// view fractions (origin bottom left) and world units.
struct CameraView {
    ViewRect viewport;
    int screenW = 720, screenH = 1280;
    Vec2 centre{360, 640};
    float halfWidth = 360, halfHeight = 640;

    Vec2 viewToWorld(Vec2 view) const;
    Vec2 worldToView(Vec2 world) const;
    Vec2 screenToView(Vec2 pixel) const;
    Vec2 viewToScreen(Vec2 view) const;
    Vec2 screenToWorld(Vec2 pixel) const { return viewToWorld(screenToView(pixel)); }
    Vec2 worldToScreen(Vec2 world) const { return viewToScreen(worldToView(world)); }
    float pixelsPerUnit() const;
};

// The view of the camera on `object` (which must have one) on a screen of width × height.
CameraView cameraView(const SceneObject& object, int width, int height);

} // namespace engine
