#pragma once

#include <string_view>
#include <vector>

namespace present {

// Whether a line may break between two neighbouring characters: before a run of spaces (the
// spaces then start the next line and are dropped there), and between the characters of Chinese
// and Japanese text, which has no spaces, except before a closing mark, a small kana or a
// prolonged sound mark and after an opening mark (the usual kinsoku rules), and except between a
// number and the word that follows it ("10级"). Korean writes spaces between its words and
// breaks there, as the Latin and Cyrillic languages do.
bool breaksBetween(char32_t before, char32_t after);

// A piece of text that a line never breaks inside; `breakBefore`: a line may break before it
// (false for a piece that goes on from the text before it).
struct BreakUnit {
    std::string_view text;
    bool breakBefore = false;
    friend bool operator==(const BreakUnit&, const BreakUnit&) = default;
};

// `text` cut where a line may break, given the character before it (0: none), so that the
// pieces joined again are `text`. Every piece but the first may break before it.
std::vector<BreakUnit> breakUnits(std::string_view text, char32_t before);

} // namespace present
