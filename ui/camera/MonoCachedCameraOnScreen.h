#pragma once

#include "platform/engine/Script.h"

// The main camera's full-screen pass: the picture goes to the screen through a mask at `step`
// (1 in play: the whole picture). Our renderer draws the camera's view straight to the screen
// and has no shaders, so with step 1 the pass would change nothing and is left out.
class MonoCachedCameraOnScreen : public engine::Script {
public:
    float step = 1;

    void setup() override;
};
