#pragma once

#include <algorithm>
#include <cmath>

// The pace of a finger held on a building in level-up mode: the first level at the touch, then a
// pause long enough for a tap to lift without a second one, then quicker and quicker up to a
// steady pace, so that a hold stays under the player's control.
namespace LevelUpHold {

inline constexpr double kPause = 0.5;     // before the second level
inline constexpr double kFirstGap = 0.25; // before the third
inline constexpr double kQuicker = 0.8;   // each gap after that, times this
inline constexpr double kSteadyGap = 0.08;

// Seconds between the level-ups n - 1 and n of one hold (n counted from 1; the touch buys 0).
inline double SecondsBefore(int n) {
    if (n <= 1) return kPause;
    return std::max(kSteadyGap, kFirstGap * std::pow(kQuicker, n - 2));
}

} // namespace LevelUpHold
