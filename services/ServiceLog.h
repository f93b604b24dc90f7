#pragma once

#include <string_view>

// What an outside service did, step by step: a debug line of the game's log (shown with --verbose).
void ServiceLog(std::string_view line);
// Something a player or a developer should know (missing content, a bad setting): a warning.
void ServiceWarning(std::string_view line);
