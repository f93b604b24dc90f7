#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Sorting.h"
#include "platform/engine/Vec2.h"

#include <string>

namespace engine {

// A sprite in the world: the image `sprite` (a resource name; empty draws a plain rectangle of
// `color`) of `size` world units at scale 1, centred on its object.
struct SpriteRenderer {
    std::string sprite;
    Vec2 size{100, 100};
    Color color;
    Sorting sorting;
    bool enabled = true;
    bool flipX = false;
};

} // namespace engine
