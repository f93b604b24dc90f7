#pragma once

#include <cstdint>

#include "core/utils/Vec3.h"
#include "platform/engine/SceneObject.h"

// Coordinates and random geometry.
namespace U {

// The world point under a view point of `camera` (an object with a camera): view (0, 0) is the
// bottom left and (1, 1) the top right of what the camera shows; z is 0. An orthographic camera
// fitted to its viewport maps view to world independently of the screen size.
Vec3 PosViewConvertingToPosWorld(const engine::SceneObject& camera, engine::Vec2 posCameraView);
// The same through the level's main camera (ScreenView), or the reference view before there is one.
Vec3 PosViewConvertingToPosWorld(engine::Vec2 posCameraView);

// A unit vector (x, y, 0) from two draws uniform in [-1, 1]; the zero vector when both are 0.
Vec3 RandomDirection();
// A point spread uniformly over the disc of `radius` around posObj (z kept).
Vec3 RandomPosInCircle(Vec3 posObj, float radius);
// A value uniform in [a, b].
float RandomRange(float a, float b);

// These draw from the engine's random source, not from Rand::rnd; seeding it makes them
// repeatable (headless runs, tests).
void SeedRandom(uint32_t seed);

} // namespace U
