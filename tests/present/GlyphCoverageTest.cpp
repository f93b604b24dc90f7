// Every text of every translation file we ship, drawn as the game draws it: no character may be
// one that neither the main font nor its fallback has (a box on the player's screen).
#include "platform/localization/TermsFile.h"
#include "platform/present/FontSet.h"
#include "platform/present/RichText.h"
#include "platform/present/TextCache.h"
#include "platform/present/Utf8.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace present {
namespace {

// Pads to at least four hex digits, so 0x41 gives "U+0041". Even a full 32-bit value needs only 10
// characters and the terminator, which fits the 16 bytes.
std::string hex(char32_t c) {
    char out[16];
    std::snprintf(out, sizeof out, "U+%04X", unsigned(c));
    return out;
}

TEST(GlyphCoverage, TheFontsDrawEveryCharacterOfEveryTranslation) {
    std::string error;
    auto fonts = FontSet::find(kDefaultFontFamilies, error);
    ASSERT_TRUE(fonts) << error;
    // Only an EXPECT: without a fallback font the run goes on, and the loop below names the
    // characters that the main font lacks.
    EXPECT_FALSE(fonts->fallbackFamily().empty()) << "no font for Chinese, Japanese and Korean (fonts-noto-cjk)";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_TRUE(sdl) << SDL_GetError();
    {
        // The inner block ends the cache's life before SDL_DestroyRenderer, since its textures
        // belong to that renderer.
        TextCache cache(sdl, *fonts, 0);
        const char* source = std::getenv("TT_SOURCE_DIR");
        const auto folder = std::filesystem::path(source ? source : ".") / "assets" / "i18n";
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            ++files;
            const std::string language = entry.path().stem().string();
            const auto file = loc::readTermsFile(entry.path());
            // An unreadable file stops the test here, whereas missing characters are only
            // recorded, so one run lists them for every term.
            ASSERT_TRUE(file.terms) << file.error;
            for (const auto& [term, text] : *file.terms) {
                // A set, so a character repeated in a text is reported once, in code point order.
                std::set<char32_t> missing;
                // Checks the parsed spans rather than the raw text, so the letters of markup tags
                // don't count. The inner loop has no step of its own: nextCodepoint must move `at`
                // forward, or it would never end.
                for (const auto& span : parseRichText(text, 24, {}, false))
                    for (size_t at = 0; at < span.text.size();)
                        if (char32_t c = nextCodepoint(span.text, at); !fonts->provides(c)) missing.insert(c);
                std::string names;
                for (char32_t c : missing) names += " " + hex(c);
                EXPECT_TRUE(missing.empty()) << language << " " << term << " has characters no font draws:" << names;
                DrawItem item;
                item.kind = DrawItem::Kind::Text;
                item.text = text;
                item.w = 400;
                // True for an empty text as well as one of spaces only; such a text may have no
                // texture, and the cache isn't asked for one.
                const bool blank = text.find_first_not_of(' ') == std::string::npos;
                EXPECT_TRUE(blank || cache.get(item, 400).texture) << language << " " << term << " draws nothing";
                cache.endFrame();
            }
        }
        // Without this count, a folder holding no .json files would pass with nothing checked.
        EXPECT_GE(files, 2u) << "no translation files in " << folder;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

} // namespace
} // namespace present
