/*
 * Decides where a line of UTF-8 text may wrap and cuts the text at those places. The cutter walks
 * the code points once, asking the pair rule about each one and the one before it; the pair rule
 * rests on character ranges and two sorted tables of marks. No state outlasts a call. The pieces
 * are views into the caller's text, which must outlive them.
 */
#include "platform/present/LineBreaks.h"

#include "platform/present/Utf8.h"

#include <algorithm>
#include <iterator>

namespace present {

namespace {

bool isSpace(char32_t c) { return c == ' '; }

// Han ideographs, kana, the CJK punctuation block and the full-width forms: the characters of
// Chinese and Japanese text, between which a line may break.
bool isCjk(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Kept sorted, for binary search.
constexpr char32_t kNoBreakBefore[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'’', U'”', U'‥', U'…',
    U'、', U'。', U'々', U'〉', U'》', U'」', U'』', U'】', U'〕', U'〗', U'〙', U'〛', U'〻',
    U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ', U'ゝ', U'ゞ',
    U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ', U'・', U'ー', U'ヽ', U'ヾ',
    U'！', U'％', U'）', U'，', U'．', U'：', U'；', U'？', U'］', U'｝', U'｡', U'｣', U'､', U'･'};
// Sorted by code point as well: opens() uses the same binary search, which can miss entries that
// are out of order.
constexpr char32_t kNoBreakAfter[] = {U'(', U'[', U'{', U'‘', U'“', U'〈', U'《', U'「', U'『', U'【',
                                      U'〔', U'〖', U'〘', U'〚', U'（', U'［', U'｛', U'｢'};

bool closes(char32_t c) { return std::binary_search(std::begin(kNoBreakBefore), std::end(kNoBreakBefore), c); }
bool opens(char32_t c) { return std::binary_search(std::begin(kNoBreakAfter), std::end(kNoBreakAfter), c); }
bool isDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= U'０' && c <= U'９'); }

} // namespace

bool breaksBetween(char32_t before, char32_t after) {
    if (before == 0) return false;
    // Only the first space of a run takes a break, so "a  b" is cut into "a" and "  b".
    if (isSpace(after)) return !isSpace(before);
    if (isSpace(before)) return false; // spaces go with the word after them
    if (!isCjk(before) && !isCjk(after)) return false;
    // The digit test works one way: "10級" stays whole, but "級10" may break before the 1.
    // Full-width digits count as CJK too, so this test also holds "１０" together.
    return !closes(after) && !opens(before) && !(isDigit(before) && isCjk(after));
}

std::vector<BreakUnit> breakUnits(std::string_view text, char32_t before) {
    std::vector<BreakUnit> units;
    size_t start = 0, at = 0;
    bool first = true, firstBreaks = false;
    while (at < text.size()) {
        const size_t here = at;
        const char32_t c = nextCodepoint(text, at);
        const bool breaks = breaksBetween(before, c);
        if (here == 0) {
            // A break before the very first character cuts nothing here; it is only remembered as
            // the first piece's flag.
            firstBreaks = breaks;
        } else if (breaks) {
            units.push_back({text.substr(start, here - start), first ? firstBreaks : true});
            first = false;
            start = here;
        }
        before = c;
    }
    // The tail after the last cut. Empty text gives no pieces.
    if (start < text.size()) units.push_back({text.substr(start), first ? firstBreaks : true});
    return units;
}

} // namespace present
