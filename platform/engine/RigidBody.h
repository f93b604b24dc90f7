#pragma once

#include "platform/engine/Vec2.h"

#include <cstdint>

namespace engine {

class Physics;

// A 2D rigid body in world units (velocity in units per second, angles in degrees). Physics
// reads code's changes to the velocities and the transform before each step and writes the
// results back after it. Impulses are in mass × units per second; angular impulses in
// mass × units² per second.
struct RigidBody {
    enum class Type : uint8_t { Dynamic, Kinematic, Static };
    Type type = Type::Dynamic;
    bool simulated = true;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    // Pinned by a revolute joint (a hinge) at the object's position: it turns freely about it and
    // never moves. Code that moves the object moves the hinge with it.
    bool hinged = false;
    Vec2 velocity;
    float angularVelocity = 0; // degrees per second, counter-clockwise

    void addImpulse(Vec2 impulse) { pendingImpulse = pendingImpulse + impulse; }
    void addAngularImpulse(float impulse) { pendingAngularImpulse += impulse; }

private:
    friend class Physics;
    Vec2 pendingImpulse;
    float pendingAngularImpulse = 0;
};

} // namespace engine
