// A turned sprite written by our own loop must look as SDL's turned copy of the same picture does:
// the same place, angle, cut and fade, give or take the smoothing at its edges.
#include "platform/present/TurnedSprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace present {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

uint32_t& at(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch)[x];
}

Surface ground() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 120, 100, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) at(*s, x, y) = 0xff000000u | uint32_t(x * 2) << 16 | uint32_t(y * 2) << 8 | 40;
    return s;
}

TEST(TurnedSprite, LooksAsSdlTurnedCopyDoes) {
    // A solid block with a see-through hole and a soft right edge; blocks of colour show a wrong turn.
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 60, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            const bool hole = x > 10 && x < 20 && y > 10 && y < 20;
            const uint32_t a = hole ? 0 : x >= 50 ? uint32_t(255 - (x - 50) * 20) : 255;
            at(*picture, x, y) = a << 24 | (x < 30 ? 0xe01010u : 0x10e010u) | (y < 15 ? 0x1010e0u : 0);
        }
    struct Case {
        float deg;
        int shown;
        uint8_t alpha;
        SDL_Rect clip;
    };
    const Case cases[] = {{30, 60, 255, {0, 0, 120, 100}}, {-75, 60, 255, {0, 0, 120, 100}},
                          {180, 60, 255, {0, 0, 120, 100}}, {45, 30, 255, {0, 0, 120, 100}},
                          {120, 60, 128, {0, 0, 120, 100}}, {30, 60, 255, {50, 40, 30, 30}}};
    for (const Case& c : cases) {
        Surface expected = ground(), drawn = ground();
        {
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected.get());
            ASSERT_NE(sdl, nullptr) << SDL_GetError();
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture.get());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(texture, c.alpha);
            SDL_RenderSetClipRect(sdl, &c.clip);
            const SDL_Rect src{0, 0, c.shown, picture->h};
            const SDL_FRect dst{60 - 30.0f, 50 - 15.0f, float(c.shown), float(picture->h)};
            const SDL_FPoint centre{30, 15};
            SDL_RenderCopyExF(sdl, texture, &src, &dst, c.deg, &centre, SDL_FLIP_NONE);
            SDL_RenderPresent(sdl);
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(sdl);
        }
        drawTurned(*picture, c.shown, *drawn, 60, 50, c.deg, c.alpha, c.clip);
        long sum = 0, far = 0;
        for (int y = 0; y < drawn->h; ++y)
            for (int x = 0; x < drawn->w; ++x) {
                int worst = 0;
                for (int shift : {0, 8, 16}) {
                    const int d = std::abs(int(at(*drawn, x, y) >> shift & 255) - int(at(*expected, x, y) >> shift & 255));
                    sum += d, worst = std::max(worst, d);
                }
                far += worst > 64;
            }
        const double pixels = double(drawn->w) * drawn->h;
        // Only the smoothed edges may differ, and only a little on average.
        EXPECT_LT(double(sum) / (3 * pixels), 3.0) << c.deg << " degrees";
        EXPECT_LT(double(far) / pixels, 0.02) << c.deg << " degrees";
        if (c.clip.w < 120) {
            EXPECT_EQ(at(*drawn, 10, 10), at(*ground(), 10, 10)) << "drawn outside the clip";
        }
    }
}

} // namespace
} // namespace present
