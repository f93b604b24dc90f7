/*
 * Scans a picture's alpha once and then draws it run by run. The constructor fills runs_ row by
 * row and notes in rowStart_ where each row begins; drawOnto visits just the rows and columns left
 * after clipping. The colours are read from the picture again at each draw, so its alpha must not
 * change after construction or the runs no longer match it.
 */
#include "platform/present/AlphaRuns.h"

#include "platform/present/PixelBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace present {

namespace {

const uint32_t* row(const SDL_Surface& s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
}

} // namespace

AlphaRuns::AlphaRuns(const SDL_Surface& picture) : picture_(picture) {
    rowStart_.reserve(size_t(picture.h) + 1);
    for (int y = 0; y < picture.h; ++y) {
        rowStart_.push_back(uint32_t(runs_.size()));
        const uint32_t* p = row(picture, y);
        for (int x = 0; x < picture.w;) {
            const uint32_t a = p[x] >> 24;
            const Kind kind = a == 0 ? Kind::Clear : a == 255 ? Kind::Solid : Kind::Blend;
            int end = x + 1;
            // The last test covers alpha 1 to 254 in one unsigned comparison: 0 wraps round to a
            // huge number and 255 gives 254, so both end the run.
            while (end < picture.w && (kind == Kind::Clear   ? p[end] >> 24 == 0
                                       : kind == Kind::Solid ? p[end] >> 24 == 255
                                                             : (p[end] >> 24) - 1 < 254))
                ++end;
            if (kind != Kind::Clear) runs_.push_back({kind, x, end});
            x = end;
        }
    }
    // The closing entry lets drawOnto read rowStart_[py + 1] for the last row too; a wholly clear
    // row has two equal entries.
    rowStart_.push_back(uint32_t(runs_.size()));
}

void AlphaRuns::drawOnto(SDL_Surface& target, int x, int y, int shown, const SDL_Rect& clip, uint8_t alpha) const {
    if (alpha == 0) return;
    // Bounds in picture columns: a 64 wide picture at x = -10, fully shown in a clip from 0 to
    // 100, gives left 10 and right 64.
    const int left = std::max(0, clip.x - x), right = std::min({shown, picture_.w, clip.x + clip.w - x});
    const int top = std::max(0, clip.y - y), bottom = std::min(picture_.h, clip.y + clip.h - y);
    for (int py = top; py < bottom; ++py) {
        const uint32_t* src = row(picture_, py);
        auto* dst = const_cast<uint32_t*>(row(target, y + py)) + x;
        for (uint32_t r = rowStart_[py]; r < rowStart_[py + 1]; ++r) {
            const Run& run = runs_[r];
            const int x0 = std::max(run.x0, left), x1 = std::min(run.x1, right);
            if (x0 >= x1) continue;
            // A fade makes solid pixels translucent too, so the plain copy is right only at full
            // alpha.
            if (alpha != 255)
                for (int px = x0; px < x1; ++px) dst[px] = blendPixel(fadePixel(src[px], alpha), dst[px]);
            else if (run.kind == Kind::Solid)
                std::memcpy(dst + x0, src + x0, size_t(x1 - x0) * 4);
            else
                for (int px = x0; px < x1; ++px) dst[px] = blendPixel(src[px], dst[px]);
        }
    }
}

} // namespace present
