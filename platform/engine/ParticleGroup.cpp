/*
 * Ages, moves and expires particles, then emits new ones while playing, carrying the leftover
 * fraction of a particle in pending_ to the next call.
 */
#include "platform/engine/ParticleGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float ParticleGroup::random01() {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return static_cast<float>(seed >> 8) / 16777216.0f;
}

void ParticleGroup::advance(Vec2 origin, float dt) {
    for (Particle& p : particles) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles, [this](const Particle& p) { return p.age >= lifetime; });
    if (!playing) return;
    pending_ += rate * dt;
    // At rate 20 and dt 0.02 each call adds 0.4: the third reaches 1.2, emits one and keeps 0.2.
    while (pending_ >= 1) {
        pending_ -= 1;
        const float angle = random01() * 2 * std::numbers::pi_v<float>;
        particles.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
}

} // namespace engine
