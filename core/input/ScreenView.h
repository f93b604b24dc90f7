#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"

// The output the game is drawn on and the main camera that looks at it: every conversion
// between screen pixels, view fractions and world units goes through Current(). The app sets
// the output size before the level loads and whenever it changes; the main camera names its
// object when it is set up. The camera is kept by object id, so a destroyed one is never touched.
namespace ScreenView {

void SetOutputSize(int width, int height);
int OutputWidth();
int OutputHeight();

// 0 forgets the camera.
void SetMainCamera(engine::ObjectId cameraObject);
// The main camera's view of the output; before there is one (or once it is gone), the reference
// view: 720 × 1280 world units centred at (360, 640), fitted to 9 : 16.
engine::CameraView Current();

} // namespace ScreenView
