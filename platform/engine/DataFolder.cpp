/*
 * Picks the folder for persistent data from the override or the environment, creates it and
 * returns its path, or returns an empty string with the reason in `error`.
 */
#include "platform/engine/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string openDataFolder(const std::string& override, std::string& error) {
    std::filesystem::path folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME counts as unset, and HOME is tried next.
    if (!override.empty())
        folder = override;
    else if (xdg && std::filesystem::path(xdg).is_absolute())
        folder = std::filesystem::path(xdg) / "turf-tycoon";
    else if (home && *home)
        folder = std::filesystem::path(home) / ".local" / "share" / "turf-tycoon";
    else {
        error = "no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)";
        return {};
    }
    std::error_code ec;
    // An existing folder is no error here, so the outcome is judged by `ec` and is_directory, not
    // by the returned bool.
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = "cannot create the data folder " + folder.string() + (ec ? ": " + ec.message() : "");
        return {};
    }
    return folder.string();
}

} // namespace engine
