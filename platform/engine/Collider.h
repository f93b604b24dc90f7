#pragma once

#include "platform/engine/Vec2.h"

#include <cstdint>

namespace engine {

// A 2D collider on its object, scaled and turned with the object. It belongs to the rigid body
// of the object or of its nearest ancestor that has one; without any it is a static collider
// that follows its object's transform. Triggers report enter, stay and exit and never push.
// A wedge is a slice of a disc from the object's origin (plus offset) out to `radius`, `arc`
// degrees wide and centred on the object's up direction: six of 60°, turned by 60° each, tile a
// prize wheel without gaps.
struct Collider {
    enum class Shape : uint8_t { Circle, Box, Wedge };
    Shape shape = Shape::Circle;
    float radius = 50;   // circle, wedge
    float arc = 60;      // wedge, degrees, above 0 and at most 180
    Vec2 size{100, 100}; // box
    Vec2 offset;
    bool trigger = false;
    bool enabled = true;
    float bounciness = 0; // 0 to 1: the share of the speed into it that a body keeps bouncing off
};

} // namespace engine
