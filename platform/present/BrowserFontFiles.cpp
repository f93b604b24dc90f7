/*
 * Finds the fonts among the game's own asset files. The first family in the given order whose
 * regular face exists is taken, and its bold face may stay empty. Without a main family the search
 * stops with an error before the fallbacks are tried, while a missing fallback is no error.
 */
#include "platform/present/AssetPaths.h"
#include "platform/present/FontFiles.h"

#include <filesystem>

namespace present {

namespace {

// fonts/<family without blanks>.ttf and its -Bold twin, as Debian's font packages name them.
FontFace bundled(const std::string& family, const char* suffix) {
    // "Open Sans" with "-Bold" becomes fonts/OpenSans-Bold.ttf.
    std::string base;
    for (char c : family)
        if (c != ' ') base += c;
    std::filesystem::path file = std::filesystem::path(assetDir()) / "fonts" / (base + suffix + ".ttf");
    std::error_code ec;
    // With an error code the check does not throw; a file that cannot be examined counts as
    // absent.
    return {std::filesystem::is_regular_file(file, ec) ? file.string() : std::string()};
}

} // namespace

FontFiles findFontFiles(const std::vector<std::string>& families, const std::vector<std::string>& fallbacks,
                        std::string& error) {
    FontFiles files;
    for (const auto& family : families)
        if (FontFace regular = bundled(family, ""); !regular.empty()) {
            files.family = family;
            files.regular = regular;
            files.bold = bundled(family, "-Bold");
            break;
        }
    if (files.regular.empty()) {
        error = "no font for the game's texts: none of " + FamilyList(families) + " is among the game's files (" +
                assetDir() + "/fonts)";
        return files;
    }
    for (const auto& family : fallbacks)
        if (FontFace regular = bundled(family, ""); !regular.empty()) {
            files.fallbackFamily = family;
            files.fallbackRegular = regular;
            files.fallbackBold = bundled(family, "-Bold");
            break;
        }
    return files;
}

} // namespace present
