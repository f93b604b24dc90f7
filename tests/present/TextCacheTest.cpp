// Texts drawn every frame stay cached; one left unused for longer than the cache keeps texts is
// dropped at the end of a frame, whatever order the texts were used in, and made again on return.
#include "platform/present/FontSet.h"
#include "platform/present/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace present {
namespace {

DrawItem text(const char* s) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = s;
    return item;
}

TEST(TextCache, KeepsTextsInUseAndDropsTheStaleOnes) {
    std::string error;
    auto fonts = FontSet::find(kDefaultFontFamilies, error);
    ASSERT_TRUE(fonts) << error;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_TRUE(sdl) << SDL_GetError();
    {
        TextCache cache(sdl, *fonts, 2); // kept while unused for at most 2 frames
        // Frame by frame, the texts drawn and what the cache holds after endFrame.
        struct Frame {
            std::vector<const char*> drawn;
            size_t held;
            uint64_t renders;
        };
        const Frame frames[] = {
            {{"a", "b", "c"}, 3, 3}, {{"b"}, 3, 3}, {{"a"}, 3, 3},
            {{"a"}, 2, 3}, // c, unused since frame 0, goes; b, used later, stays
            {{}, 1, 3},    // then b
            {{"c", "a"}, 2, 4},
        };
        for (size_t f = 0; f < std::size(frames); ++f) {
            for (const char* s : frames[f].drawn) EXPECT_TRUE(cache.get(text(s), 0).texture) << s;
            cache.endFrame();
            EXPECT_EQ(cache.size(), frames[f].held) << "frame " << f;
            EXPECT_EQ(cache.renders(), frames[f].renders) << "frame " << f;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

} // namespace
} // namespace present
