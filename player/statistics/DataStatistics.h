#pragma once

#include "economy/BigInteger.h"
#include "economy/SaveWriter.h"

#include "platform/session/SessionAccess.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

// What the player has done over the whole game, across regions and hand-overs. Kept in a file
// of its own ("Statistics.json" in the data folder), written crash-safe and never mixed with the
// game record: a damaged statistics file costs only the statistics.
struct DataStatistics {
    double secondsPlayed = 0;
    BigInteger moneyEarnedRegion = 0;
    BigInteger moneyEarnedAll = 0;
    std::uint64_t buildingsBought = 0;
    std::uint64_t levelsBought = 0;
    std::uint64_t handOvers = 0;
    std::uint64_t gangstersEarned = 0;
    int regionsReached = 1;
    int region = 0; // the region moneyEarnedRegion counts in
    std::uint64_t advertsWatched = 0;
    std::uint64_t dailyRewardsClaimed = 0;
    std::uint64_t wheelSpins = 0;
    BigInteger bestIncomePerSecond = 0;
    std::filesystem::path folder; // where the file is kept; empty: not kept
    bool syncWrites = true;       // each write waits for the disk
    SaveWriter* writer = nullptr; // where SaveInBackground writes; none: at once

    // The record of the folder's file; the defaults when there is none, or (with a log line) when
    // it cannot be read.
    static DataStatistics Load(const std::filesystem::path& folder);
    // Writes the file anew (a synced temporary renamed over it); false, with a log line, when it
    // cannot be written, the old file then kept.
    bool Save() const;
    // The same, the file written by the writer while the game goes on (a failure is logged there).
    void SaveInBackground() const;

    static constexpr SessionOwned<DataStatistics> Use{};

private:
    std::string Text() const;
};
