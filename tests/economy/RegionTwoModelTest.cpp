// Region 2's economy from a model of its own: the price and income formulas written out here with
// their own copy of the tables, checked against the game's. A change to the game's tables or
// formulas that would move the balance of region 2 (where the long wait is) shows here first.
#include <gtest/gtest.h>

#include "economy/DataConstants.h"
#include "tests/economy/EconomyFixture.h"

#include <cmath>
#include <vector>

namespace {

using RegionTwoModel = EconomyFixture;

constexpr int kRegion = 2;
constexpr int kRegionMultiplier = 100;

BigInteger Thousands(int base, int k) {
    BigInteger v = base;
    for (int i = 0; i < k; ++i) v *= 1000;
    return v;
}

// A zone of region 2: its price (base × 1000^k), the exponent of its price one region back (the
// income takes that one), its income base and its level-up divisor.
struct ZoneRow {
    int base, k, kBefore, incomeBase, divisor;
};
// Zone 1 is free; its income per cycle is 1500 in region 2.
constexpr ZoneRow kZones[9] = {{0, 0, 0, 1500, 5},    {188, 2, 0, 30, 10},  {351, 3, 0, 1500, 3},
                               {277, 4, 1, 5, 5},     {598, 5, 2, 200, 50}, {85, 6, 3, 30, 100},
                               {587, 7, 4, 12, 250},  {467, 8, 5, 163, 400}, {809, 9, 6, 243, 600}};
constexpr float kBossFactor[9] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f};

const ZoneRow& Row(int z) { return kZones[z - 1]; }
BigInteger ModelPrice(int z) { return Thousands(Row(z).base, Row(z).k); }
BigInteger ModelFirstLevelUp(int z) {
    return z == 1 ? BigInteger(Row(1).incomeBase / Row(1).divisor) : ModelPrice(z) / Row(z).divisor;
}
BigInteger ModelCycleIncome(int z) { return Thousands(Row(z).incomeBase, z == 1 ? 0 : Row(z).kBefore); }
// One cycle at `level`, the gangsters' +2 % when there are any, times the region's multiplier.
BigInteger ModelIncome(int z, int level, bool gangsters) {
    BigInteger v = ModelCycleIncome(z) * level;
    if (gangsters) v += v / 100 * 2;
    return v / 100 * 100 * kRegionMultiplier;
}

TEST_F(RegionTwoModel, FirstAndNextLevelUpPricesOfEveryZone) {
    for (int z = 1; z <= 9; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(DataConstants::pricesForZone[kRegion][z - 1].Price(), z == 1 ? BigInteger(0) : ModelPrice(z));
        const BigInteger first = ModelFirstLevelUp(z);
        EXPECT_EQ(DataConstants::GetParamsZone(z, kRegion).pricesUpgrade, first);
        zone(z).pricesUpgrade = first;
        const BigInteger tenth = first / 10;
        EXPECT_EQ(DataConstants::GetPricesNextUpgradeBilding(zone(z)), first + (tenth > 0 ? tenth : BigInteger(1)));
    }
    // The figures the long wait is made of: zone 4's and zone 5's first level-ups.
    EXPECT_EQ(ModelFirstLevelUp(4), BigInteger("55400000000000"));
    EXPECT_EQ(ModelFirstLevelUp(5), BigInteger("11960000000000000"));
}

TEST_F(RegionTwoModel, IncomesAndRegionPrices) {
    DataRegion::Use->iRegion = kRegion;
    DataRegion::Use->valueMulti = kRegionMultiplier;
    struct Case {
        int zone, level;
        bool gangsters;
    };
    const Case cases[] = {{1, 1, false}, {1, 40, true}, {2, 10, false}, {4, 7, false},
                          {5, 3, true},  {5, 25, false}, {9, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " level " << c.level << " gangsters " << c.gangsters);
        zone(c.zone).levelZone = std::uint64_t(c.level);
        game().moneyGangsters.ValMoneyGangsters(c.gangsters ? 40 : 0);
        EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(game(), *DataRegion::Use, c.zone, kRegion),
                  ModelIncome(c.zone, c.level, c.gangsters));
    }
    // Region 2 costs 14 times region 1's zone 9 times a million, region 3 17 times region 2's.
    EXPECT_EQ(DataConstants::arrCostRegion[2].Price(), Thousands(999, 6) * 14 * 1000000);
    EXPECT_EQ(DataConstants::arrCostRegion[3].Price(), ModelPrice(9) * 17 * 1000000);
}

TEST_F(RegionTwoModel, TheBossesOfferIsTheFactorTimesTheLevelSummed) {
    using City = std::vector<std::pair<int, int>>; // zone, level
    const City cities[] = {{{1, 10}}, {{1, 9}}, {{4, 10}, {5, 5}}, {{9, 2}, {3, 3}}, {{2, 25}, {5, 25}, {9, 25}}};
    for (const City& city : cities) {
        for (int z = 1; z <= 9; ++z) zone(z).onBildingZone = false;
        for (const auto& [z, level] : city) {
            zone(z).onBildingZone = true;
            zone(z).levelZone = std::uint64_t(level);
        }
        float offer = 0; // summed zone by zone, in single precision
        for (int z = 1; z <= 9; ++z)
            if (zone(z).onBildingZone) offer += kBossFactor[z - 1] * float(zone(z).levelZone);
        SCOPED_TRACE(testing::Message() << "first zone " << city.front().first << ", offer " << offer);
        EXPECT_EQ(std::uint64_t(DataConstants::GetBossGangstersOffer(game())), std::uint64_t(std::trunc(offer)));
    }
}

} // namespace
