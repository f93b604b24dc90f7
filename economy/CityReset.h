#pragma once

#include <span>

struct DataGame;
struct ParamsZoneBuilding;

// Where a zone's reset happens: its number, the region in play and the income factor the
// gangster upgrades bought for good keep.
struct ZoneResetPlace {
    int indexZone;
    int indexRegion;
    int keptIncomeX;
};

// One thing a traded-in city (to the boss, or for the next region) loses, named for the player by
// its text key (null for what the player loses nothing by). The list is the reset: CityReset runs
// the city's half of every step and ZoneEconomy::Reset the zones' half, and the boss's offer names
// them, so what he announces cannot drift from what he takes.
struct CityResetStep {
    const char* term;
    void (*city)(DataGame&);
    void (*zone)(ParamsZoneBuilding&, const ZoneResetPlace&);
};
std::span<const CityResetStep> CityResetSteps();

// A city traded in: no money, the watchman's and the auditor's timers at 0, the shop's purchase
// records rebuilt and both global multipliers at 1, but for the profit the gangster upgrades
// bought for good. The zones are reset on their own (ZoneEconomy::Reset).
void CityReset(DataGame& game);
