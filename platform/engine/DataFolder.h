#pragma once

#include <string>

namespace engine {

// The persistent data folder: `override` when it is not empty (the --data-dir option), else
// $XDG_DATA_HOME/turf-tycoon when that variable holds an absolute path, else
// $HOME/.local/share/turf-tycoon. The folder is created when missing. Empty, with a message in
// `error`, when there is no home or the folder cannot be made.
std::string openDataFolder(const std::string& override, std::string& error);

} // namespace engine
