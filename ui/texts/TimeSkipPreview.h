#pragma once

#include <string>

struct DataGame;

// What a time skip of `seconds` (DataGame::ItemTimeUp) would pay right now, for the player:
// "+3.7K at your buildings", or that it pays nothing.
std::string TimeSkipPays(const DataGame& game, float seconds);

// TimeSkipPays and, while the watchman is on duty, a second line with how much of his time the
// skip uses up. Shown before the player pays for a skip.
std::string TimeSkipPreview(const DataGame& game, float seconds);
