#pragma once

#include "platform/present/DrawList.h"

struct SDL_Surface;
struct SDL_Rect;

namespace present {

// Blends one colour at its constant alpha over a rectangle of a 32-bit surface (the dim behind
// a banner): each channel becomes (dst × (255 − a) + colour × a) / 255, rounded. Written as one
// flat pass over bytes so the compiler can vectorise it; the rectangle is clipped to the surface.
void shadeRect(SDL_Surface& surface, const SDL_Rect& rect, Color color);

} // namespace present
