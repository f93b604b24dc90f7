#include "platform/present/TurnedSprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace present {

namespace {

constexpr int kBits = 7; // of each sampling weight: four weights of 14 bits keep a channel sum in 32

uint32_t texel(const SDL_Surface& s, int shown, int x, int y) {
    if (x < 0 || y < 0 || x >= shown || y >= s.h) return 0;
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch)[x];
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
        for (int px = x0; px < x1; ++px, u += du, v += dv) {
            if (u < -(1 << 16) || v < -(1 << 16) || u >= limitU || v >= limitV) continue;
            const int tx = u >> 16, ty = v >> 16;
            const uint32_t fx = uint32_t(u >> (16 - kBits)) & ((1 << kBits) - 1);
            const uint32_t fy = uint32_t(v >> (16 - kBits)) & ((1 << kBits) - 1);
            constexpr uint32_t one = 1 << kBits;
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
            const uint32_t w[4] = {(one - fx) * (one - fy), fx * (one - fy), (one - fx) * fy, fx * fy};
            if (alpha == 255 && (t[0] & t[1] & t[2] & t[3]) >> 24 == 255) {
                // Inside a solid part: the mix of the four, nothing of what lies under.
                uint32_t r = 0, g = 0, b = 0;
                for (int i = 0; i < 4; ++i) {
                    r += (t[i] >> 16 & 255) * w[i];
                    g += (t[i] >> 8 & 255) * w[i];
                    b += (t[i] & 255) * w[i];
                }
                dst[px] = 0xff000000u | (r >> (2 * kBits)) << 16 | (g >> (2 * kBits)) << 8 | b >> (2 * kBits);
                continue;
            }
            // Colours weigh by their alpha too (premultiplied), so clear texels lend no colour.
            uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
            for (int i = 0; i < 4; ++i) {
                const uint32_t wa = w[i] * (t[i] >> 24);
                sa += wa;
                sr += wa * (t[i] >> 16 & 255) >> 8;
                sg += wa * (t[i] >> 8 & 255) >> 8;
                sb += wa * (t[i] & 255) >> 8;
            }
            if (sa == 0) continue;
            // Back to 0..255 and faded: a = sa / 2^14, premultiplied channels likewise over 255.
            const uint32_t a = (sa >> (2 * kBits)) * alpha / 255;
            if (a == 0) continue;
            const uint32_t scale = alpha * 257u; // x * scale >> 16 ≈ x * alpha / 255
            const uint32_t r = uint32_t((uint64_t(sr) * 256 / 255 >> (2 * kBits)) * scale >> 16);
            const uint32_t g = uint32_t((uint64_t(sg) * 256 / 255 >> (2 * kBits)) * scale >> 16);
            const uint32_t b = uint32_t((uint64_t(sb) * 256 / 255 >> (2 * kBits)) * scale >> 16);
            const uint32_t d = dst[px], keep = 255 - a;
            const uint32_t outA = a + ((d >> 24) * keep / 255);
            const uint32_t outR = std::min(255u, r + ((d >> 16 & 255) * keep / 255));
            const uint32_t outG = std::min(255u, g + ((d >> 8 & 255) * keep / 255));
            const uint32_t outB = std::min(255u, b + ((d & 255) * keep / 255));
            dst[px] = outA << 24 | outR << 16 | outG << 8 | outB;
        }
    }
}

} // namespace present
