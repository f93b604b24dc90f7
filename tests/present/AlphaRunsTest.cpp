// Drawing a sprite by its runs must leave the same pixels as SDL's own alpha blit, clipped the same.
#include "platform/present/AlphaRuns.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace present {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The pitch counts bytes and may be more than four times the width, so the row is found on a byte
// pointer before the cast to pixels. The surface must have 32 bits per pixel, and x and y are not
// checked.
uint32_t& at(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch)[x];
}

// A ground of varied colours the blends can go wrong on.
Surface ground(uint32_t format) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, format));
    // Red reaches 234 and green 232, so neither spills into the next channel; blue is masked
    // because x * y passes 255.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            at(*s, x, y) = 0xff000000u | uint32_t(x * 6) << 16 | uint32_t(y * 8) << 8 | uint32_t((x * y) & 255);
    return s;
}

TEST(AlphaRuns, DrawsWhatSdlBlendsWhereverThePictureLands) {
    // Clear, solid and partly clear pixels in runs and singly, every alpha along the rows.
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 17, 11, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            // Columns 0 to 2 are clear and 3 to 7 solid; from 8 on the alpha changes with each
            // pixel, for example 40 at x 8, y 0.
            const uint32_t a = x < 3 ? 0 : x < 8 ? 255 : uint32_t((x * 37 + y * 23) & 255);
            at(*picture, x, y) = a << 24 | uint32_t(200 - x * 5) << 16 | uint32_t(y * 20) << 8 | uint32_t(x * 13);
        }
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    const AlphaRuns runs(*picture);
    struct Case {
        int x, y, shown;
        SDL_Rect clip; // w 0: the whole target
    };
    // In order: inside, over the top left corner, over the bottom right, only 9 columns shown,
    // wholly off the left (-20 + 17 is below 0) and off the right. The last three clip to a part
    // of the picture, to its first column, and to a place it does not reach.
    const Case cases[] = {{5, 4, 17, {}},        {-6, -3, 17, {}},      {30, 25, 17, {}},
                          {2, 9, 9, {}},         {-20, 0, 17, {}},      {50, 0, 17, {}},
                          {5, 4, 17, {9, 6, 5, 3}}, {5, 4, 17, {0, 0, 6, 40}}, {5, 4, 17, {30, 0, 4, 4}}};
    for (uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            Surface expected = ground(format), drawn = ground(format);
            const SDL_Rect clip = c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, drawn->w, drawn->h};
            SDL_SetClipRect(expected.get(), &clip);
            // SDL writes the clipped rectangle back into dst, so both are made anew for each case.
            SDL_Rect src{0, 0, c.shown, picture->h}, dst{c.x, c.y, c.shown, picture->h};
            SDL_BlitSurface(picture.get(), &src, expected.get(), &dst);
            runs.drawOnto(*drawn, c.x, c.y, c.shown, clip);
            // RGB888 has no alpha, so its unused top byte is left out of the comparison.
            const uint32_t channels = format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu;
            for (int y = 0; y < drawn->h; ++y)
                for (int x = 0; x < drawn->w; ++x)
                    ASSERT_EQ(at(*drawn, x, y) & channels, at(*expected, x, y) & channels)
                        << "at " << x << "," << y << " drawn at " << c.x << "," << c.y << " shown " << c.shown << " clip " << clip.x << "," << clip.y;
        }
}

} // namespace
} // namespace present
