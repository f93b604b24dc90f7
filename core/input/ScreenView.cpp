/*
 * Keeps the output size and the main camera's id in the current session and builds the camera view
 * from them on request. Nothing is cached, so a new size or camera shows in the next call to
 * Current().
 */
#include "core/input/ScreenView.h"

#include "core/Level.h"
#include "platform/engine/Scene.h"
#include "platform/session/Session.h"

namespace ScreenView {
namespace {

struct Output {
    int width = 720;
    int height = 1280;
    engine::ObjectId camera = 0;
};

Output& State() { return Session::Current().Get<Output>(); }

} // namespace

void SetOutputSize(int w, int h) {
    State().width = w;
    State().height = h;
}

int OutputWidth() { return State().width; }
int OutputHeight() { return State().height; }

void SetMainCamera(engine::ObjectId cameraObject) { State().camera = cameraObject; }

engine::CameraView Current() {
    const Output& output = State();
    // The id is looked up on every call; no level, id 0, a destroyed object or one without a
    // camera all lead to the reference view below.
    const engine::SceneObject* object =
        (Level::scene && output.camera != 0) ? Level::scene->find(output.camera) : nullptr;
    if (object && object->camera) return engine::cameraView(*object, output.width, output.height);
    engine::SceneObject reference;
    reference.localPosition = {360, 640};
    reference.camera = engine::Camera{};
    return engine::cameraView(reference, output.width, output.height);
}

} // namespace ScreenView
