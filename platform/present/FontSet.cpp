#include "platform/present/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace present {

namespace {

// Letters a main font must have (Latin, Cyrillic) and a fallback (Chinese, Japanese, Korean).
constexpr FcChar32 kMainLetters[] = {'A', 0x0416 /* Ж */};
constexpr FcChar32 kFallbackLetters[] = {0x4E2D /* 中 */, 0x3042 /* あ */, 0xD55C /* 한 */};

// The face of `family` in the given weight, or none when fontconfig would only substitute
// another family or the match lacks one of `letters`.
template <size_t N>
FontFace matchFace(FcConfig* config, const std::string& family, int weight, const FcChar32 (&letters)[N]) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    FontFace face;
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* path = nullptr;
        FcCharSet* charset = nullptr;
        int matchedWeight = 0;
        bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                          family == reinterpret_cast<const char*>(matchedFamily);
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch;
        for (FcChar32 letter : letters) covers = covers && FcCharSetHasChar(charset, letter);
        bool weightOk = FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
                        (weight == FC_WEIGHT_REGULAR || matchedWeight >= FC_WEIGHT_DEMIBOLD);
        int index = 0;
        if (sameFamily && covers && weightOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            face = {reinterpret_cast<const char*>(path), index};
        }
        FcPatternDestroy(match);
    }
    return face;
}

} // namespace

std::unique_ptr<FontSet> FontSet::find(const std::vector<std::string>& families, std::string& error,
                                       const std::vector<std::string>& fallbacks) {
    // A configuration of our own, released after the search: fontconfig's global one is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        error = "fontconfig could not start, so no font can be found";
        return nullptr;
    }
    std::unique_ptr<FontSet> set;
    for (const auto& family : families) {
        FontFace regular = matchFace(config, family, FC_WEIGHT_REGULAR, kMainLetters);
        if (regular.empty()) continue;
        set.reset(new FontSet);
        set->family_ = family;
        set->regular_ = regular;
        set->bold_ = matchFace(config, family, FC_WEIGHT_BOLD, kMainLetters);
        break;
    }
    for (const auto& family : set ? fallbacks : std::vector<std::string>{}) {
        FontFace regular = matchFace(config, family, FC_WEIGHT_REGULAR, kFallbackLetters);
        if (regular.empty()) continue;
        set->fallbackFamily_ = family;
        set->fallbackRegular_ = regular;
        set->fallbackBold_ = matchFace(config, family, FC_WEIGHT_BOLD, kFallbackLetters);
        break;
    }
    FcConfigDestroy(config);
    if (!set) {
        std::string names;
        for (const auto& family : families) names += (names.empty() ? "\"" : ", \"") + family + "\"";
        error = "no font for the game's texts: none of " + names +
                " is installed with Latin and Cyrillic letters (install fonts-dejavu-core or fonts-noto-core)";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL2_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    set->ttfStarted_ = true;
    if (!set->font(24, false)) {
        error = "cannot open the font " + set->regular_.file + ": " + TTF_GetError();
        return nullptr;
    }
    return set;
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontSet::open(const FontFace& regular, const FontFace& bold, bool fallback, float px, bool wantBold) {
    bool useBold = wantBold && !bold.empty();
    int size = std::max(1, int(std::lround(px)));
    auto key = std::make_tuple(size, useBold, fallback);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFace& face = useBold ? bold : regular;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
    if (font) fonts_.emplace(key, font);
    return font;
}

TTF_Font* FontSet::font(float px, bool bold) { return open(regular_, bold_, false, px, bold); }

TTF_Font* FontSet::fallbackFont(float px, bool bold) {
    return fallbackRegular_.empty() ? nullptr : open(fallbackRegular_, fallbackBold_, true, px, bold);
}

TTF_Font* FontSet::fontFor(char32_t codepoint, float px, bool bold) {
    TTF_Font* main = font(px, bold);
    if (!main || TTF_GlyphIsProvided32(main, codepoint)) return main;
    TTF_Font* fallback = fallbackFont(px, bold);
    return fallback && TTF_GlyphIsProvided32(fallback, codepoint) ? fallback : main;
}

bool FontSet::provides(char32_t codepoint) {
    for (TTF_Font* font : {font(24, false), fallbackFont(24, false)})
        if (font && TTF_GlyphIsProvided32(font, codepoint)) return true;
    return false;
}

} // namespace present
