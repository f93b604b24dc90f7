#pragma once

#include <functional>

#include "platform/engine/SceneObject.h"

// Growing (onResizeUp) or shrinking the local scale of `tr` to endScale in timeToFinish seconds.
struct BufferResizeObjectUp {
    engine::ObjectId tr = 0;
    engine::Vec2 endScale;
    float timeToFinish = 0; // seconds left
    std::function<void()> callback;
    engine::Vec2 oneStep; // scale change per second
    bool onResizeUp = true;
};
