#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace present {

// The families the game looks for, best first; each covers Latin and Cyrillic.
inline const std::vector<std::string> kDefaultFontFamilies = {"DejaVu Sans", "Noto Sans"};

// The game's typeface, found through fontconfig, opened by SDL2_ttf at each pixel size asked
// for. Owns its fonts; SDL2_ttf stays initialised while a FontSet lives.
class FontSet {
public:
    // The first of `families` that the system has with Latin and Cyrillic letters. Without one:
    // nullptr and a message in `error` that names the families and the packages that bring them.
    static std::unique_ptr<FontSet> find(const std::vector<std::string>& families, std::string& error);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font at `px` pixels (rounded, at least 1); the regular face when there is no bold one.
    // nullptr only when SDL2_ttf cannot open the file, which it did once already.
    TTF_Font* font(float px, bool bold);

    const std::string& family() const { return family_; }
    const std::string& regularFile() const { return regularFile_; }
    const std::string& boldFile() const { return boldFile_; }

private:
    FontSet() = default;
    std::string family_, regularFile_, boldFile_;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

} // namespace present
