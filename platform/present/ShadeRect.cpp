#include "platform/present/ShadeRect.h"

#include <SDL.h>

namespace present {

void shadeRect(SDL_Surface& surface, const SDL_Rect& rect, Color color) {
    SDL_Rect whole{0, 0, surface.w, surface.h}, clipped;
    if (surface.format->BytesPerPixel != 4 || !SDL_IntersectRect(&rect, &whole, &clipped)) return;
    // The colour's term for each byte of a pixel, in the surface's own channel order.
    const uint32_t mapped = SDL_MapRGBA(surface.format, color.r, color.g, color.b, 255);
    uint16_t add[4];
    for (int i = 0; i < 4; ++i) add[i] = uint16_t(reinterpret_cast<const uint8_t*>(&mapped)[i] * color.a + 128);
    const uint16_t keep = uint16_t(255 - color.a);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(surface.pixels) + y * surface.pitch + clipped.x * 4;
        const int bytes = clipped.w * 4;
        for (int i = 0; i < bytes; i += 4)
            for (int c = 0; c < 4; ++c) {
                const uint16_t t = uint16_t(p[i + c] * keep + add[c]);
                p[i + c] = uint8_t((t + (t >> 8)) >> 8); // t / 255, exactly for t below 65 536
            }
    }
}

} // namespace present
