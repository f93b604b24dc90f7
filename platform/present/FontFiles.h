#pragma once

#include <string>
#include <vector>

namespace present {

// One face of a font file (a collection such as Noto CJK's .ttc holds several).
struct FontFace {
    std::string file;
    int index = 0;
    bool empty() const { return file.empty(); }
};

// The faces of the game's typeface and of the one that draws what it lacks.
struct FontFiles {
    std::string family, fallbackFamily; // fallbackFamily "" when none was found
    FontFace regular, bold, fallbackRegular, fallbackBold;
};

// The first of `families` that this platform has with Latin and Cyrillic letters, and the first
// of `fallbacks` with Chinese, Japanese and Korean ones: through fontconfig on the desktop
// (FontconfigFiles.cpp), among the game's own assets in the browser, which has no system fonts
// (BrowserFontFiles.cpp). Without a main one: an empty `regular` and a message in `error` that
// names the families and where they come from.
FontFiles findFontFiles(const std::vector<std::string>& families, const std::vector<std::string>& fallbacks,
                        std::string& error);

// "A", "B": the families as an error message names them.
std::string FamilyList(const std::vector<std::string>& families);

} // namespace present
