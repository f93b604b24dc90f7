/*
 * Keeps what a traded-in city loses as one ordered table of steps. A step can act on the game
 * record, on a single zone, or on both through two functions, and a null pointer marks the half it
 * lacks. CityReset walks the table for the city halves only; CityResetSteps hands out the same
 * table so the zone halves can be run zone by zone.
 */
#include "economy/CityReset.h"

#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataShop.h"
#include "economy/ParamsZoneBuilding.h"

#include <array>

namespace {

void Cash(DataGame& game) { game.curMoney = 0; }

void Buildings(ParamsZoneBuilding& zone, const ZoneResetPlace& at) {
    zone.onBildingZone = false;
    zone.curProgressBar = 0;
    // The next upgrade price is worked out from the stored one, so going back to level 1 needs the
    // table's price again.
    zone.pricesUpgrade = DataConstants::GetParamsZone(at.indexZone, at.indexRegion).pricesUpgrade;
    zone.levelZone = 1;
    zone.curSegmentNumer = 1;
}

void AutoHarvest(ParamsZoneBuilding& zone, const ZoneResetPlace&) { zone.onAutoHarvest = false; }

void CashUpgrades(DataGame& game) {
    game.multiGlobalMafiosoSpeedX2 = 1;
    // Rebuilds the counters with list 0 fresh, so it must run before KeptProfitX3 reads them.
    game.ShopSet();
    game.multiGlobalProfitX3 = DataShop::KeptProfitX3(game.saveShopBuyItems);
}

void ZoneUpgrades(ParamsZoneBuilding& zone, const ZoneResetPlace& at) {
    zone.multiZoneCountMoneyToOneTimeX = at.keptIncomeX;
    zone.multiZoneSpeedX = 1;
}

void Friends(ParamsZoneBuilding& zone, const ZoneResetPlace&) { zone.OnNumFriends(0); }

void Watchman(DataGame& game) { game.WatchmanTimer(0); }

// The auditor may come the sooner: nothing the player gives up.
void Auditor(DataGame& game) { game.AuditorTimer(0); }

constexpr std::array<CityResetStep, 7> kSteps{{
    {"txt_reset_cash", Cash, nullptr},
    {"txt_reset_buildings", nullptr, Buildings},
    {"txt_reset_autoHarvest", nullptr, AutoHarvest},
    {"txt_reset_cashUpgrades", CashUpgrades, ZoneUpgrades},
    {"txt_reset_watchman", Watchman, nullptr},
    {"txt_reset_friends", nullptr, Friends},
    {nullptr, Auditor, nullptr},
}};

} // namespace

std::span<const CityResetStep> CityResetSteps() { return kSteps; }

void CityReset(DataGame& game) {
    for (const CityResetStep& step : kSteps)
        if (step.city) step.city(game);
}
