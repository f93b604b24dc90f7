#pragma once

#include "characters/animation/AnimatorGuide.h"
#include "characters/animation/sequences.h"

// A frame-by-frame sprite animator. Reset on release: no guide (the default one), no set.
struct ComponentAnimator {
    AnimatorGuide* guide = &AnimatorGuide::Default();
    const sequences* map = nullptr;
    int frame = 0;    // the next frame to show
    int animNext = 0; // key of the current sequence
    int animPlayCount = 0;
    float totalTimeThisOneAnim = 0; // seconds
    float anim_speedMulti = 1;      // frame-time multiplier
    float curTimeBetweenFrames = 0; // seconds since the last frame
    bool overriding = false;        // an explicitly started sequence plays
    bool pause = false;
};
