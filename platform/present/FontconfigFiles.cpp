/*
 * Searches the installed fonts through fontconfig for a main typeface and a fallback.
 * findFontFiles tries the families in order with matchFace and stops at the first that has a
 * usable regular face; the bold face then comes from that same family and may stay empty.
 * Fallbacks are tried only once a main face exists. One configuration serves the whole search and
 * is destroyed at its end, so the results are copies that do not point into it.
 */
#include "platform/present/FontFiles.h"

#include <fontconfig/fontconfig.h>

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
    // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
    // own rules first, then defaults for whatever is still unset.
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
        // FcFontMatch answers with the nearest font it has, of whatever family, so the name is
        // compared exactly, upper and lower case included.
        bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                          family == reinterpret_cast<const char*>(matchedFamily);
        bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch;
        // Each letter must be present: a font with kana but no Hangul is refused as a fallback.
        // When no charset was found, `covers` is already false and the null pointer is not passed
        // on.
        for (FcChar32 letter : letters) covers = covers && FcCharSetHasChar(charset, letter);
        // Any weight will do for a regular face. A bold one must be at least demibold, or a family
        // without bold would have its regular file recorded as its bold.
        bool weightOk = FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
                        (weight == FC_WEIGHT_REGULAR || matchedWeight >= FC_WEIGHT_DEMIBOLD);
        int index = 0;
        if (sameFamily && covers && weightOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The path belongs to `match`, so it is copied into the face before the pattern is
            // destroyed.
            face = {reinterpret_cast<const char*>(path), index};
        }
        FcPatternDestroy(match);
    }
    return face;
}

} // namespace

FontFiles findFontFiles(const std::vector<std::string>& families, const std::vector<std::string>& fallbacks,
                        std::string& error) {
    // A configuration of our own, released after the search: fontconfig's global one is never freed.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        error = "fontconfig could not start, so no font can be found";
        return {};
    }
    FontFiles files;
    for (const auto& family : families) {
        files.regular = matchFace(config, family, FC_WEIGHT_REGULAR, kMainLetters);
        if (files.regular.empty()) continue;
        files.family = family;
        files.bold = matchFace(config, family, FC_WEIGHT_BOLD, kMainLetters);
        break;
    }
    // Without a main face the loop runs over an empty list, and the fallback fields stay empty. A
    // missing fallback alone sets no error.
    for (const auto& family : files.regular.empty() ? std::vector<std::string>{} : fallbacks) {
        files.fallbackRegular = matchFace(config, family, FC_WEIGHT_REGULAR, kFallbackLetters);
        if (files.fallbackRegular.empty()) continue;
        files.fallbackFamily = family;
        files.fallbackBold = matchFace(config, family, FC_WEIGHT_BOLD, kFallbackLetters);
        break;
    }
    FcConfigDestroy(config);
    if (files.regular.empty())
        error = "no font for the game's texts: none of " + FamilyList(families) +
                " is installed with Latin and Cyrillic letters (install fonts-dejavu-core or fonts-noto-core)";
    return files;
}

} // namespace present
