#pragma once

#include <cstdint>
#include <memory>

#include "platform/session/SessionAccess.h"

// What the player did that the game record keeps no count of, counted since the start: the
// subsystems add to it as it happens, and only the statistics read it. No save holds it.
struct DataDeeds {
    std::uint64_t handOvers = 0;      // boss offers accepted
    std::uint64_t advertsWatched = 0; // rewarded adverts watched to the end
    std::uint64_t wheelSpins = 0;     // every spin, free or paid

    static constexpr SessionOwned<DataDeeds> Use{};
};

// Adds one to a count of DataDeeds::Use, when there is one.
inline void CountDeed(std::uint64_t DataDeeds::*count) {
    if (DataDeeds::Use) ++(*DataDeeds::Use.*count);
}
