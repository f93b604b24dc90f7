#pragma once

#include <string>

struct DataGame;

// What a time skip of `seconds` (DataGame::ItemTimeUp) would pay right now, as one line for the
// player: "+3.7K at your buildings" or that it pays nothing, and, while the watchman is on duty,
// how much of his time it uses up. Shown before the player pays for the skip.
std::string TimeSkipPreview(const DataGame& game, float seconds);
