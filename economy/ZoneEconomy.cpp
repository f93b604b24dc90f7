/*
 * Changes a zone's record together with the money or gangsters it is traded for. Payments check
 * the balance before touching anything, so a refusal leaves both as they were. Paid and free
 * levels advance through the same segment step.
 */
#include "economy/ZoneEconomy.h"

#include <algorithm>

#include "economy/CityReset.h"
#include "economy/DataConstants.h"

namespace ZoneEconomy {
namespace {

// True when the step completed the segment.
bool SegmentStep(ParamsZoneBuilding& zone) {
    // The step that reaches the maximum puts the count back to 0, so the maximum itself is never
    // left stored.
    zone.curSegmentNumer = std::min(DataConstants::segmentUpgradeNumerMax, zone.curSegmentNumer + 1);
    if (zone.curSegmentNumer != DataConstants::segmentUpgradeNumerMax) return false;
    zone.multiZoneSpeedX *= 2;
    zone.curSegmentNumer = 0;
    return true;
}

} // namespace

void Collect(ParamsZoneBuilding& zone, BigInteger& money) {
    money += zone.coinAccrued;
    zone.coinAccrued = 0;
}

bool Buy(ParamsZoneBuilding& zone, BigInteger& money, const BigInteger& price) {
    if (zone.onBildingZone || money < price) return false;
    money -= price;
    zone.onBildingZone = true;
    return true;
}

LevelStep LevelUp(ParamsZoneBuilding& zone, BigInteger& money, const BigInteger& price) {
    if (money < price) return {};
    money -= price;
    zone.pricesUpgrade = price;
    const bool doubled = SegmentStep(zone);
    zone.levelZone += 1;
    return {true, doubled};
}

void TenFreeLevels(ParamsZoneBuilding& zone) {
    zone.levelZone += 10;
    for (int i = 0; i < 10; ++i) {
        // The level has already risen by all ten here; each price is stored before the next is
        // computed.
        zone.pricesUpgrade = DataConstants::GetPricesNextUpgradeBilding(zone);
        SegmentStep(zone);
    }
}

void Forfeit(ParamsZoneBuilding& zone) { zone.coinAccrued = 0; }

void HandOver(ParamsZoneBuilding& zone, MoneyGangsters& gangsters, std::uint64_t share, bool last) {
    const std::uint64_t owed = gangsters.TempMoneyGangstersBossWork();
    // Taking the smaller keeps the unsigned subtraction below from wrapping. With 10 owed and a
    // share of 3, three buildings take 3, 3 and, as the last, 4.
    const std::uint64_t paid = last ? owed : std::min(share, owed);
    gangsters.ValMoneyGangsters(gangsters.ValMoneyGangsters() + paid);
    gangsters.TempMoneyGangstersBossWork(owed - paid);
    Forfeit(zone);
}

void Reset(ParamsZoneBuilding& zone, int indexZone, int indexRegion, int keptIncomeX) {
    const ZoneResetPlace at{indexZone, indexRegion, keptIncomeX};
    for (const CityResetStep& step : CityResetSteps())
        if (step.zone) step.zone(zone, at);
}

} // namespace ZoneEconomy
