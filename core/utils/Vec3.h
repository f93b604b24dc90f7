#pragma once

#include "platform/engine/Vec2.h"

// A point or vector with a depth: the game's records keep z beside the engine's 2D transforms
// (flights end at the depth of their end point; cached positions carry z = 0).
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static Vec3 From(engine::Vec2 v, float z = 0) { return {v.x, v.y, z}; }
    engine::Vec2 xy() const { return {x, y}; }
    friend bool operator==(Vec3, Vec3) = default;
};

// Three points as columns c0, c1, c2 (a flight's start, end and control point).
struct Float3x3 {
    Vec3 c0, c1, c2;
};

// Four columns of three floats (an object's cached position, scale, rectangle origin, spare).
struct Float3x4 {
    Vec3 c0, c1, c2, c3;
};
