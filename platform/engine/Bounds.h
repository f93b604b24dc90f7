#pragma once

#include "platform/engine/Vec2.h"

namespace engine {

class SceneObject;

// An axis-aligned box in world units.
struct Bounds {
    Vec2 centre, extents; // extents: half the width and half the height
    Vec2 min() const { return centre - extents; }
    Vec2 max() const { return centre + extents; }
    bool contains(Vec2 p) const;
};

// The world box around a rectangle of `size` centred on the object, turned and scaled with it.
Bounds worldBounds(const SceneObject& object, Vec2 size);
// The bounds of the object's sprite renderer; empty (zero extents at its position) without one.
Bounds spriteBounds(const SceneObject& object);

} // namespace engine
