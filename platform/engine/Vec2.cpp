/*
 * Builds, combines, inverts and takes apart 2D affine maps, with angles in degrees outside and
 * radians inside.
 */
#include "platform/engine/Vec2.h"

#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
    const float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    // (a, b) and (c, d) are the images of the x and y axes: 90 degrees with scale (2, 1) gives (0,
    // 2) and (-1, 0).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty}; // a collapsed object (scale 0) maps everything to its origin
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The result applies r first, then l, hence parent times local.
Affine operator*(const Affine& l, const Affine& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,          l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
}

float Affine::rotationDegrees() const { return std::atan2(b, a) / kDegToRad; }

Vec2 Affine::scale() const {
    const float sx = std::sqrt(a * a + b * b), sy = std::sqrt(c * c + d * d);
    // A mirror always shows on x: a scale of (1, -1) without rotation reads back as (-1, 1).
    return {a * d - b * c < 0 ? -sx : sx, sy};
}

} // namespace engine
