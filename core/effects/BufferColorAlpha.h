#pragma once

#include <functional>

#include "platform/engine/SceneObject.h"

// Fading the alpha of `sprite`'s widgets (sprite, image, text) to alphaEnd in timeToFinish seconds.
struct BufferColorAlpha {
    engine::ObjectId sprite = 0;
    float timeToFinish = 0; // seconds left
    float oneStep = 0;      // alpha change per second
    float alphaEnd = 0;     // reached exactly in the frame in which the time runs out
    std::function<void()> callback;
};
