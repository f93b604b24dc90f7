/*
 * Computes axis-aligned world boxes from an object's world matrix, and tests points against them
 * with edges included.
 */
#include "platform/engine/Bounds.h"

#include "platform/engine/SceneObject.h"

#include <cmath>

namespace engine {

bool Bounds::contains(Vec2 p) const {
    return std::fabs(p.x - centre.x) <= extents.x && std::fabs(p.y - centre.y) <= extents.y;
}

Bounds worldBounds(const SceneObject& object, Vec2 size) {
    const Affine m = object.worldMatrix();
    const Vec2 half{size.x / 2, size.y / 2};
    // Absolute values add up each axis's reach whatever the turn or mirroring. A 4 × 2 rectangle
    // turned by 90 degrees has extents 1 and 2.
    return {m.apply({0, 0}),
            {std::fabs(m.a) * half.x + std::fabs(m.c) * half.y, std::fabs(m.b) * half.x + std::fabs(m.d) * half.y}};
}

Bounds spriteBounds(const SceneObject& object) {
    return worldBounds(object, object.sprite ? object.sprite->size : Vec2{});
}

} // namespace engine
