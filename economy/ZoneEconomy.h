#pragma once

#include <cmath>
#include <cstdint>

#include "economy/BigInteger.h"
#include "economy/MoneyGangsters.h"
#include "economy/ParamsZoneBuilding.h"

// The economic steps of one zone as commands: each checks, then changes the zone and the money,
// and says what it did. The building's routines (Building_AI) play the looks around them; the
// prices and rates come from DataConstants through the caller.
namespace ZoneEconomy {

// `delta` seconds of production at `speed` bar lengths a second; true when a cycle completed.
// Without auto-harvest a bar stops full and adds `production()` once, until its coins are
// collected. With it, every bar the step filled pays and what it ran past the last one carries
// into the next, so a frame's length never changes what a minute earns (a fast zone fills
// several bars in a long frame, as an absence counts them). The coins of a cycle are asked for
// only when one completes: the formula is dear and most frames complete none.
template <class Production>
bool Produce(ParamsZoneBuilding& zone, float delta, float speed, Production production) {
    const float bar = delta * speed + zone.curProgressBar;
    if (bar < 1) {
        zone.curProgressBar = bar;
        return false;
    }
    if (!zone.onAutoHarvest) {
        zone.curProgressBar = 1;
        zone.coinAccrued += production();
        return true;
    }
    const float cycles = std::floor(bar);
    zone.curProgressBar = bar - cycles;
    zone.coinAccrued += production() * BigIntegerFromDouble(cycles);
    return true;
}

// The waiting coins go into `money`.
void Collect(ParamsZoneBuilding& zone, BigInteger& money);

// The zone bought for `price`: only an unbought zone, only when `money` covers the price.
bool Buy(ParamsZoneBuilding& zone, BigInteger& money, const BigInteger& price);

// What a level-up did.
struct LevelStep {
    bool paid = false;         // false: not enough money, nothing changed
    bool speedDoubled = false; // the level completed a segment of segmentUpgradeNumerMax levels
};
// One level for `price` when `money` covers it: paid, the price kept as the zone's last, one
// level more, one segment step (a full segment doubles the zone's speed and starts a new one).
LevelStep LevelUp(ParamsZoneBuilding& zone, BigInteger& money, const BigInteger& price);

// The advert's reward: ten levels for nothing, each a segment step and each moving the zone's
// last price on as a paid level would (DataConstants::GetPricesNextUpgradeBilding).
void TenFreeLevels(ParamsZoneBuilding& zone);

// The waiting coins are lost: the boss takes the city with them.
void Forfeit(ParamsZoneBuilding& zone);

// One building handed over to the boss: its `share` of gangsters paid out of what he still owes
// for the city (he adds the whole offer before the taps). The `last` building takes all that is
// left, so a finished hand-over pays exactly the offer, as a game quit midway does when the next
// start credits what is owed. Its waiting coins are lost with it.
void HandOver(ParamsZoneBuilding& zone, MoneyGangsters& gangsters, std::uint64_t share, bool last);

// A zone handed back (to the boss, or left behind for a new region), by the zones' half of
// CityResetSteps: unbought, level 1, no
// bonuses but the income factor `keptIncomeX` bought for good, its first level-up priced for
// `indexRegion`. The waiting coins are not touched (HandOver and the boss's credit at start take
// them).
void Reset(ParamsZoneBuilding& zone, int indexZone, int indexRegion, int keptIncomeX);

} // namespace ZoneEconomy
