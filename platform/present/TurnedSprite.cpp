#include "platform/present/TurnedSprite.h"

#include "platform/present/PixelBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace present {

namespace {

constexpr int kBits = 7; // of each sampling weight: a lerp of two packed channels stays in 32 bits

uint32_t texel(const SDL_Surface& s, int shown, int x, int y) {
    if (x < 0 || y < 0 || x >= shown || y >= s.h) return 0;
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch)[x];
}

// Two pixels mixed by f (0 to 2^kBits), in two products of two channels each.
uint32_t lerp(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = (1u << kBits) - f;
    const uint32_t rb = ((p & 0xff00ffu) * g + (q & 0xff00ffu) * f) >> kBits & 0xff00ffu;
    const uint32_t ag = ((p >> 8 & 0xff00ffu) * g + (q >> 8 & 0xff00ffu) * f) >> kBits & 0xff00ffu;
    return ag << 8 | rb;
}

// Narrows [from, to) to the steps k at which a + k·d lies within [lo, hi).
void span(float a, float d, float lo, float hi, float& from, float& to) {
    if (d == 0) {
        if (a < lo || a >= hi) to = from;
        return;
    }
    float k0 = (lo - a) / d, k1 = (hi - a) / d;
    if (k0 > k1) std::swap(k0, k1);
    from = std::max(from, k0), to = std::min(to, k1);
}

} // namespace

void drawTurned(const SDL_Surface& picture, int shown, SDL_Surface& target, float cx, float cy, float deg,
                uint8_t alpha, const SDL_Rect& clip) {
    shown = std::min(shown, picture.w);
    if (alpha == 0 || shown <= 0) return;
    const float rad = deg * float(M_PI) / 180.0f, c = std::cos(rad), s = std::sin(rad);
    const float halfW = picture.w / 2.0f, halfH = picture.h / 2.0f;
    const float reachX = std::abs(halfW * c) + std::abs(halfH * s), reachY = std::abs(halfW * s) + std::abs(halfH * c);
    const int x0 = std::max(clip.x, int(std::floor(cx - reachX)) - 1);
    const int x1 = std::min(clip.x + clip.w, int(std::ceil(cx + reachX)) + 1);
    const int y0 = std::max(clip.y, int(std::floor(cy - reachY)) - 1);
    const int y1 = std::min(clip.y + clip.h, int(std::ceil(cy + reachY)) + 1);
    constexpr float kOne = 1 << 16;
    // Texel coordinates in 16.16 fixed point step by (c, -s) along a target row.
    const int32_t du = int32_t(std::lround(c * kOne)), dv = int32_t(std::lround(-s * kOne));
    const int32_t limitU = shown << 16, limitV = picture.h << 16;
    for (int py = y0; py < y1; ++py) {
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) + py * target.pitch);
        // The centre of the row's first pixel, turned back into the picture, less half a texel
        // so the four texels around it weigh by their distance.
        const float X = x0 + 0.5f - cx, Y = py + 0.5f - cy;
        int32_t u = int32_t(std::lround((X * c + Y * s + halfW - 0.5f) * kOne));
        int32_t v = int32_t(std::lround((-X * s + Y * c + halfH - 0.5f) * kOne));
        // Only the stretch of the row that crosses the picture, a pixel to spare each side.
        float from = 0, to = float(x1 - x0);
        span(float(u), float(du), -kOne, float(limitU), from, to);
        span(float(v), float(dv), -kOne, float(limitV), from, to);
        if (from >= to) continue;
        const int first = x0 + std::max(0, int(from) - 1), last = std::min(x1, x0 + int(to) + 2);
        u += du * (first - x0), v += dv * (first - x0);
        for (int px = first; px < last; ++px, u += du, v += dv) {
            if (u < -(1 << 16) || v < -(1 << 16) || u >= limitU || v >= limitV) continue;
            const int tx = u >> 16, ty = v >> 16;
            const uint32_t fx = uint32_t(u >> (16 - kBits)) & ((1 << kBits) - 1);
            const uint32_t fy = uint32_t(v >> (16 - kBits)) & ((1 << kBits) - 1);
            uint32_t t[4];
            if (uint32_t(tx) < uint32_t(shown - 1) && uint32_t(ty) < uint32_t(picture.h - 1)) {
                const auto* top = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture.pixels) +
                                                                    ty * picture.pitch) + tx;
                const auto* bottom = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(top) + picture.pitch);
                t[0] = top[0], t[1] = top[1], t[2] = bottom[0], t[3] = bottom[1];
            } else {
                t[0] = texel(picture, shown, tx, ty), t[1] = texel(picture, shown, tx + 1, ty);
                t[2] = texel(picture, shown, tx, ty + 1), t[3] = texel(picture, shown, tx + 1, ty + 1);
            }
            if ((t[0] | t[1] | t[2] | t[3]) >> 24 == 0) continue;
            // Straight colours, as SDL's own smoothing mixes them.
            uint32_t p = lerp(lerp(t[0], t[1], fx), lerp(t[2], t[3], fx), fy);
            if (alpha != 255) p = fadePixel(p, alpha);
            dst[px] = p >> 24 == 255 ? p : blendPixel(p, dst[px]);
        }
    }
}

} // namespace present
