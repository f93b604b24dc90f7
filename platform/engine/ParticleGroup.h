#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Sorting.h"
#include "platform/engine/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A simple particle emitter: `rate` particles a second leave the object in random directions
// at `speed` units per second, shrink and fade over `lifetime` seconds. Deterministic for a seed.
struct ParticleGroup {
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    bool playing = true;
    float rate = 20;
    float lifetime = 0.6f;
    float speed = 120;
    float size = 16;
    std::string sprite; // empty: plain squares
    Color color;
    Sorting sorting;
    uint32_t seed = 2463534242u;
    std::vector<Particle> particles;

    void play() { playing = true; }
    void stop() { playing = false; }
    void clear() { particles.clear(); }
    void advance(Vec2 origin, float dt);

private:
    float random01();
    float pending_ = 0;
};

} // namespace engine
