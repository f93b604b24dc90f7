#include "core/input/ScreenView.h"

#include "core/Level.h"
#include "platform/engine/Scene.h"

namespace ScreenView {
namespace {

int width = 720;
int height = 1280;
engine::ObjectId camera = 0;

} // namespace

void SetOutputSize(int w, int h) {
    width = w;
    height = h;
}

int OutputWidth() { return width; }
int OutputHeight() { return height; }

void SetMainCamera(engine::ObjectId cameraObject) { camera = cameraObject; }

engine::CameraView Current() {
    const engine::SceneObject* object = (Level::scene && camera != 0) ? Level::scene->find(camera) : nullptr;
    if (object && object->camera) return engine::cameraView(*object, width, height);
    engine::SceneObject reference;
    reference.localPosition = {360, 640};
    reference.camera = engine::Camera{};
    return engine::cameraView(reference, width, height);
}

} // namespace ScreenView
