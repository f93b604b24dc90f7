#pragma once

#include "platform/engine/Vec2.h"

#include <cstdint>

namespace engine {

// A 2D collider on its object, scaled and turned with the object. It belongs to the rigid body
// of the object or of its nearest ancestor that has one; without any it is a static collider
// that follows its object's transform. Triggers report enter, stay and exit and never push.
struct Collider {
    enum class Shape : uint8_t { Circle, Box };
    Shape shape = Shape::Circle;
    float radius = 50;   // circle
    Vec2 size{100, 100}; // box
    Vec2 offset;
    bool trigger = false;
    bool enabled = true;
};

} // namespace engine
