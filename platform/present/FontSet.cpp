/*
 * Finds an installed font family through fontconfig and opens its faces with SDL2_ttf as sizes are
 * asked for. find() tries matchFile() on the families in order until one has a regular face, adds
 * the bold file if there is one, then starts SDL2_ttf and opens one size as a trial. From then on
 * font() serves from fonts_, which owns the handles until the destructor closes them.
 */
#include "platform/present/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace present {

namespace {

// The file of `family` in the given weight, or "" when fontconfig would only substitute
// another family or the match lacks Latin or Cyrillic letters.
std::string matchFile(FcConfig* config, const std::string& family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions to have been made on the pattern first.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* path = nullptr;
        FcCharSet* charset = nullptr;
        int matchedWeight = 0;
        // fontconfig answers with the nearest font it has, so the family name is compared here,
        // letter case included.
        bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                          family == reinterpret_cast<const char*>(matchedFamily);
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                      FcCharSetHasChar(charset, 'A') && FcCharSetHasChar(charset, 0x0416 /* Ж */);
        // A family without a bold face may give back its regular one: its weight of 80 is below
        // the 180 of FC_WEIGHT_DEMIBOLD, so a bold request ends with an empty result.
        bool weightOk = FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
                        (weight == FC_WEIGHT_REGULAR || matchedWeight >= FC_WEIGHT_DEMIBOLD);
        if (sameFamily && covers && weightOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        // The path belongs to the match, so it is copied into `file` before this.
        FcPatternDestroy(match);
    }
    return file;
}

} // namespace

std::unique_ptr<FontSet> FontSet::find(const std::vector<std::string>& families, std::string& error) {
    // A configuration of our own, released after the search: fontconfig's global one is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        error = "fontconfig could not start, so no font can be found";
        return nullptr;
    }
    std::unique_ptr<FontSet> set;
    for (const auto& family : families) {
        std::string regular = matchFile(config, family, FC_WEIGHT_REGULAR);
        if (regular.empty()) continue;
        set.reset(new FontSet);
        set->family_ = family;
        set->regularFile_ = regular;
        set->boldFile_ = matchFile(config, family, FC_WEIGHT_BOLD);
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
    // From here on the destructor also ends SDL2_ttf, even when the trial below fails.
    set->ttfStarted_ = true;
    if (!set->font(24, false)) {
        error = "cannot open the font " + set->regularFile_ + ": " + TTF_GetError();
        return nullptr;
    }
    return set;
}

FontSet::~FontSet() {
    // SDL2_ttf must still be running when its fonts are closed.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontSet::font(float px, bool bold) {
    bool useBold = bold && !boldFile_.empty();
    // 23.6 opens size 24; 0.2 rounds to 0 and is raised to 1. The key holds the face really used,
    // so bold without a bold file shares the regular entry.
    int size = std::max(1, int(std::lround(px)));
    auto key = std::make_pair(size, useBold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((useBold ? boldFile_ : regularFile_).c_str(), size);
    // A failed open is not stored, so the next call tries again.
    if (font) fonts_.emplace(key, font);
    return font;
}

} // namespace present
