#pragma once

#include <functional>

#include "platform/engine/SceneObject.h"

// Spinning `tr` about z at speedRotation degrees per second until it is gone or the record is
// removed by handle.
struct BufferGoRotation {
    engine::ObjectId tr = 0;
    float speedRotation = 0;
    std::function<void()> callback;
};
