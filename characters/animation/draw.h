#pragma once

#include "platform/ecs/Entity.h"

#include <climits>

struct ComponentAnimator;
struct ComponentRenderer;
struct sequence;

// Starting and resetting the sprite sequences of an entity with ComponentAnimator (and usually
// ComponentRenderer). Entities without an animator are left alone.
struct draw {
    // A play count that never runs out.
    static constexpr int kLoopForever = INT_MAX;

    // Starts sequence `animation_id` from `frame` (-1: a random frame) at `animSpeedMulti` times
    // the frame time, `animPlayCount` times over; returns the seconds the plays take from that
    // frame. The sequence that already plays keeps its frame: only the count is stored and its
    // earlier total returned.
    static float animation(ecs::Entity entity, int animation_id, int animPlayCount, float animSpeedMulti, int frame);
    // Ends an explicitly started sequence: the guide picks the default one again from frame 0.
    static void animationReset(ecs::Entity entity);

    // Shows frame `frame` of `s` on each renderer that is present; nothing for a frame outside it.
    static void ShowFrame(const ComponentRenderer& renderer, const sequence& s, int frame);
};
