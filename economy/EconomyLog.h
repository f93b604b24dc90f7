#pragma once
#include <string_view>

// One plain diagnostic line on the engine's log (stderr until the engine owns a log).
void EconomyLog(std::string_view line);
