/*
 * Opens a typeface and its fallback at the pixel sizes asked for and picks between them by
 * character. find() takes over the faces findFontFiles reports, starts SDL2_ttf and opens one size
 * as a trial, so an unreadable main file fails there. Later requests go through open(), which
 * keeps every opened font in fonts_ until the destructor closes it.
 */
#include "platform/present/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace present {

std::string FamilyList(const std::vector<std::string>& families) {
    std::string names;
    for (const auto& family : families) names += (names.empty() ? "\"" : ", \"") + family + "\"";
    return names;
}

std::unique_ptr<FontSet> FontSet::find(const std::vector<std::string>& families, std::string& error,
                                       const std::vector<std::string>& fallbacks) {
    FontFiles files = findFontFiles(families, fallbacks, error);
    if (files.regular.empty()) return nullptr;
    std::unique_ptr<FontSet> set(new FontSet);
    set->family_ = std::move(files.family);
    set->regular_ = std::move(files.regular);
    set->bold_ = std::move(files.bold);
    set->fallbackFamily_ = std::move(files.fallbackFamily);
    set->fallbackRegular_ = std::move(files.fallbackRegular);
    set->fallbackBold_ = std::move(files.fallbackBold);
    if (TTF_Init() != 0) {
        error = std::string("SDL2_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    // A failing return destroys the set, and its destructor calls TTF_Quit only when this flag is
    // set, so it must follow a successful TTF_Init.
    set->ttfStarted_ = true;
    if (!set->font(24, false)) {
        error = "cannot open the font " + set->regular_.file + ": " + TTF_GetError();
        return nullptr;
    }
    return set;
}

FontSet::~FontSet() {
    // Fonts are closed before TTF_Quit shuts down the library they depend on.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontSet::open(const FontFace& regular, const FontFace& bold, bool fallback, float px, bool wantBold) {
    // The key holds the weight really used, not the one wanted: without a bold face, bold and
    // regular at 24 share one font.
    bool useBold = wantBold && !bold.empty();
    // 23.6 opens size 24; 0.2 rounds to 0 and is raised to 1.
    int size = std::max(1, int(std::lround(px)));
    auto key = std::make_tuple(size, useBold, fallback);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFace& face = useBold ? bold : regular;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
    // A failed open is not stored, so the next request tries the file again.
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
    // Size 24 is the one find() opened already, so asking the main font here opens nothing new.
    for (TTF_Font* font : {font(24, false), fallbackFont(24, false)})
        if (font && TTF_GlyphIsProvided32(font, codepoint)) return true;
    return false;
}

} // namespace present
