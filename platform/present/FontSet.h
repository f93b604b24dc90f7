#pragma once

#include "platform/present/FontFiles.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace present {

// The families the game looks for, best first; each covers Latin and Cyrillic.
inline const std::vector<std::string> kDefaultFontFamilies = {"DejaVu Sans", "Noto Sans"};
// The families that draw what the main one lacks (Chinese, Japanese, Korean), best first.
inline const std::vector<std::string> kFallbackFontFamilies = {"Noto Sans CJK SC"};

// The game's typeface, found by findFontFiles, opened by SDL2_ttf at each pixel size asked
// for, with a second typeface for the characters the first one lacks. Owns its fonts; SDL2_ttf
// stays initialised while a FontSet lives.
class FontSet {
public:
    // The first of `families` that the system has with Latin and Cyrillic letters, and the first
    // of `fallbacks` with Chinese, Japanese and Korean ones (none found: the main one alone, and
    // those characters show as boxes). Without a main one: nullptr and a message in `error` that
    // names the families and the packages that bring them.
    static std::unique_ptr<FontSet> find(const std::vector<std::string>& families, std::string& error,
                                         const std::vector<std::string>& fallbacks = kFallbackFontFamilies);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The main font at `px` pixels (rounded, at least 1); the regular face when there is no bold
    // one. nullptr only when SDL2_ttf cannot open the file, which it did once already.
    TTF_Font* font(float px, bool bold);
    // The font that draws `codepoint`: the main one when it has the glyph, else the fallback when
    // that has it, else the main one (which draws its box for a missing glyph).
    TTF_Font* fontFor(char32_t codepoint, float px, bool bold);
    // Whether either font has a glyph for `codepoint`.
    bool provides(char32_t codepoint);

    const std::string& family() const { return family_; }
    const std::string& regularFile() const { return regular_.file; }
    const std::string& boldFile() const { return bold_.file; }
    const std::string& fallbackFamily() const { return fallbackFamily_; } // "" when none was found

private:
    FontSet() = default;
    TTF_Font* open(const FontFace& regular, const FontFace& bold, bool fallback, float px, bool wantBold);
    TTF_Font* fallbackFont(float px, bool bold);

    std::string family_, fallbackFamily_;
    FontFace regular_, bold_, fallbackRegular_, fallbackBold_;
    bool ttfStarted_ = false;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_; // (size, bold, fallback)
};

} // namespace present
