#pragma once
#include <string_view>

// A warning of the economy on the game's log (a damaged or unwritable save, defaulted members).
void EconomyLog(std::string_view line);
