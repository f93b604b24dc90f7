#pragma once

#include <string>

namespace present {

// Where the baked assets live (art/NAME.png, sounds/NAME.wav and the copied data files).
// In this order: the environment variable TT_ASSET_DIR; the installed folder next to the
// executable (<prefix>/share/turf-tycoon/assets when the game runs from <prefix>/bin); the
// build tree's folder, compiled in. Never empty; the folder may not exist.
std::string assetDir();

// The file of a resource: <assetDir>/<folder>/<name><extension>. Resource names come from
// scene data, so a name that could leave the folder (absolute, "..", backslash, empty) gives
// an empty string and the caller reports it as missing.
std::string assetFile(const std::string& root, const std::string& folder, const std::string& name,
                      const std::string& extension);

} // namespace present
