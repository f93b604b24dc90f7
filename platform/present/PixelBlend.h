#pragma once

#include <cstdint>

namespace present {

// SDL's per-pixel alpha blend of an ARGB source over a 32-bit pixel, term by term, so a sprite
// looks the same whichever path drew it. Red and blue are scaled in one product (no term reaches
// the other's bits), green and alpha in another.
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, keep = 255 - a;
    const uint32_t rb = ((s & 0xff00ffu) * a >> 8 & 0xff00ffu) + ((d & 0xff00ffu) * keep >> 8 & 0xff00ffu);
    const uint32_t g = ((s >> 8 & 255u) * a >> 8) + ((d >> 8 & 255u) * keep >> 8);
    const uint32_t alpha = (a * 255 >> 8) + ((d >> 24) * keep >> 8);
    return alpha << 24 | g << 8 | rb;
}

// A fading pixel: its alpha scaled first, as SDL's alpha modulation does.
inline uint32_t fadePixel(uint32_t s, uint32_t alpha) { return ((s >> 24) * alpha / 255) << 24 | (s & 0xffffffu); }

} // namespace present
