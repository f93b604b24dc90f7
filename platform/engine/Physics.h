#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vec2.h"

#include <memory>

namespace engine {

class Scene;

// 2D physics of a scene on Box2D, in world units outside and metres inside (100 units = 1 m).
// The frame loop owner calls step() at the fixed rate (kStep seconds of game time a call). Each
// step: code's changes to transforms, velocities, colliders and bodies are taken over, impulses
// applied, the world stepped, the dynamic bodies' poses and velocities written back, and then
// the trigger callbacks dispatched: for every pair of overlapping colliders of which at least
// one is a trigger (on different bodies), onTriggerEnter on the first step they overlap,
// onTriggerStay on every later step they still do, onTriggerExit on the first step they do not
// (also when one is disabled or deactivated; a destroyed object and its partner get no calls
// for that pair any more). Per step, all exits come first, then
// enters, then stays; within each, pairs go by the creation order of their objects; each call
// goes to the scripts of one object with the other object, first side then second side.
// Callbacks may change the scene freely; an object destroyed meanwhile gets no more calls.
class Physics {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kUnitsPerMetre = 100;

    // The scene must outlive the physics; its gravity is taken at every step.
    explicit Physics(Scene& scene);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void step();
    // Overlapping pairs after the last step (for tests and the dump).
    size_t contactCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
