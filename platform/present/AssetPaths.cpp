/*
 * Decides which folder holds the assets and builds file paths inside it, refusing names that could
 * lead out of it. The folder is looked up afresh on each call.
 */
#include "platform/present/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace present {

namespace {

std::string installedDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir = std::filesystem::path(base) / ".." / TT_INSTALL_ASSET_SUBDIR;
    SDL_free(base);
    std::error_code ec;
    // A missing installed folder gives an empty string, which makes assetDir go on to the build
    // tree.
    if (!std::filesystem::is_directory(dir, ec)) return {};
    return std::filesystem::weakly_canonical(dir, ec).string();
}

bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Whole path parts are compared, so "a..b" passes while "x/../y" is refused.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

} // namespace

std::string assetDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TT_ASSET_DIR"); env && *env) return env;
    if (std::string dir = installedDir(); !dir.empty()) return dir;
    return TT_BUILD_ASSET_DIR;
}

std::string assetFile(const std::string& root, const std::string& folder, const std::string& name,
                      const std::string& extension) {
    if (!safeName(name)) return {};
    return (std::filesystem::path(root) / folder / (name + extension)).string();
}

} // namespace present
