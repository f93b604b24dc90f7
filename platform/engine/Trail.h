#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Sorting.h"
#include "platform/engine/Vec2.h"

#include <deque>

namespace engine {

// A fading line behind a moving object: the object's world positions of the last `time`
// seconds while emitting. Drawn as segments of `width` world units.
struct Trail {
    struct Point {
        Vec2 position;
        float age = 0;
    };
    bool emitting = true;
    float time = 0.25f;
    float width = 12;
    Color color;
    Sorting sorting;
    std::deque<Point> points;

    void clear() { points.clear(); }
    void advance(Vec2 position, float dt);
};

} // namespace engine
