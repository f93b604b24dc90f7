#pragma once

#include "platform/engine/Camera.h"
#include "ui/buttons/Legat.h"

class MonoCachedCameraOnScreen;

// On the main camera entity. `legat` runs when the entity joins ProcessorCamera's group (the
// CameraMain template makes it switch the camera on). The pointers are parts of the entity's
// scene object and are valid while the entity exists. Reset on release: everything cleared.
struct ComponentCamera {
    Legat legat;
    engine::Camera* camera = nullptr;
    MonoCachedCameraOnScreen* monoCachedCameraOnScreen = nullptr;
};
