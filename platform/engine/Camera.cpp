/*
 * Fits a fixed-aspect camera view onto a screen and converts points between pixels, view fractions
 * and world units. cameraView() gathers the numbers once, and the conversions then work from that
 * copy, so a view must be rebuilt after the camera moves or the screen changes size.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace engine {

ViewRect fitViewport(float aspectX, float aspectY, int width, int height) {
    if (width <= 0 || height <= 0 || aspectX <= 0 || aspectY <= 0) return {};
    const float target = aspectX / aspectY;
    const float screen = static_cast<float>(width) / static_cast<float>(height);
    const float scale = screen / target;
    // Narrower screen: for 9:16 on 720 × 1600, scale is 0.45 / 0.5625 = 0.8, giving bars of 0.1
    // below and above.
    if (scale < 1) return {0, (1 - scale) / 2, 1, scale};
    // Wider or equal screen: 1440 × 1280 gives scale 2, so the view is 0.5 wide and starts at
    // 0.25.
    const float w = 1 / scale;
    return {(1 - w) / 2, 0, w, 1};
}

bool Camera::drawsLayer(const std::string& layer) const {
    return layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end();
}

Vec2 CameraView::viewToWorld(Vec2 view) const {
    // Maps 0..1 to -1..1 around the centre, so a view fraction of 0.5 lands on the camera's
    // position.
    return {centre.x + (view.x * 2 - 1) * halfWidth, centre.y + (view.y * 2 - 1) * halfHeight};
}

Vec2 CameraView::worldToView(Vec2 world) const {
    return {(world.x - centre.x) / (2 * halfWidth) + 0.5f, (world.y - centre.y) / (2 * halfHeight) + 0.5f};
}

Vec2 CameraView::screenToView(Vec2 pixel) const {
    const float sx = pixel.x / static_cast<float>(screenW);
    // Pixels count down from the top and view fractions up from the bottom, hence the flip.
    const float sy = 1 - pixel.y / static_cast<float>(screenH);
    return {(sx - viewport.x) / viewport.w, (sy - viewport.y) / viewport.h};
}

Vec2 CameraView::viewToScreen(Vec2 view) const {
    const float sx = viewport.x + view.x * viewport.w;
    const float sy = viewport.y + view.y * viewport.h;
    return {sx * static_cast<float>(screenW), (1 - sy) * static_cast<float>(screenH)};
}

float CameraView::pixelsPerUnit() const { return viewport.h * static_cast<float>(screenH) / (2 * halfHeight); }

CameraView cameraView(const SceneObject& object, int width, int height) {
    const Camera& camera = *object.camera;
    CameraView view;
    view.viewport = fitViewport(camera.aspectX, camera.aspectY, width, height);
    // At least 1, because screenToView divides by these sizes.
    view.screenW = std::max(width, 1);
    view.screenH = std::max(height, 1);
    view.centre = object.position();
    view.halfHeight = camera.halfHeight;
    view.halfWidth = camera.halfHeight * camera.aspectX / camera.aspectY;
    return view;
}

} // namespace engine
