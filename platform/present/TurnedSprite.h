#pragma once

#include <cstdint>

struct SDL_Rect;
struct SDL_Surface;

namespace present {

// The left `shown` columns of `picture` (ARGB8888, at its size on screen) turned by `deg`
// degrees clockwise about the whole picture's centre, which lands at (cx, cy) on a 32-bit target
// (ARGB8888 or RGB888), smoothed, every pixel's alpha scaled by `alpha`, within `clip`. SDL's own
// turned copy goes through a scaled and rotated surface made anew for every draw; a spinning
// wheel was most of its frame that way.
void drawTurned(const SDL_Surface& picture, int shown, SDL_Surface& target, float cx, float cy, float deg,
                uint8_t alpha, const SDL_Rect& clip);

} // namespace present
