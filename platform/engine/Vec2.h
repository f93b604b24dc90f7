#pragma once

#include <cmath>

namespace engine {

// A point or vector in world units (the portrait reference of 720 × 1280, y up).
struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation, then rotation (degrees, counter-clockwise), then scale: the map of a transform.
    static Affine trs(Vec2 t, float degrees, Vec2 s);
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine inverse() const;
    friend Affine operator*(const Affine& l, const Affine& r);

    float rotationDegrees() const;
    Vec2 scale() const; // lengths of the mapped axes, x signed by the determinant
};

} // namespace engine
