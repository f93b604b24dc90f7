/*
 * Pins the economy's tables and formulas to exact numbers: prices, incomes, production speed,
 * region costs and gangster rewards. Table tests pass a zone and a region and compare the result
 * directly. Formula tests first change the current game, region or zone through the fixture, and
 * the functions then read that state through DataGame::Use and DataRegion::Use. Several tests
 * change the same state more than once, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include "economy/DataConstants.h"
#include "economy/DataValueUtils.h"
#include "tests/economy/EconomyFixture.h"

namespace {

// Amounts are given as text because some, such as 243000000000000000000, do not fit in 64 bits.
BigInteger B(const char* text) { return BigInteger(text); }

using DataConstantsTest = EconomyFixture;

TEST_F(DataConstantsTest, RegionZeroUpgradePricesAndIncomes) {
    const char* prices[] = {
        "1", "3", "266", "50000", "4000000", "500000000", "1200000000000", "1830000000000000", "1665000000000000000"};
    const char* incomes[] = {"1",
                             "30",
                             "1500",
                             "5000",
                             "200000000",
                             "30000000000",
                             "12000000000000",
                             "163000000000000000",
                             "243000000000000000000"};
    // Zones are numbered from 1 and the arrays from 0, hence z - 1.
    for (int z = 1; z <= 9; ++z) {
        ParamUpgZone params = DataConstants::GetParamsZone(z, 0);
        EXPECT_EQ(params.pricesUpgrade, B(prices[z - 1])) << z;
        EXPECT_EQ(params.countMoneyToOneTime, B(incomes[z - 1])) << z;
    }
    EXPECT_EQ(DataConstants::GetParamsZone(1, 1).pricesUpgrade, 1);
    EXPECT_FLOAT_EQ(DataConstants::GetParamsZone(1, 0).speedGetMoneyToOneSec, 0.5f);
}

TEST_F(DataConstantsTest, RegionThreeZoneThreeAndOutOfRangeZones) {
    ParamUpgZone params = DataConstants::GetParamsZone(3, 3);
    EXPECT_EQ(params.pricesUpgrade, B("137666666666666666666"));
    EXPECT_EQ(params.countMoneyToOneTime, B("1500000000000"));
    // Just below, just above and negative: a zone outside 1 to 9 gives zeros instead of reading
    // past the tables.
    for (int z : {0, 10, -1}) {
        ParamUpgZone none = DataConstants::GetParamsZone(z, 0);
        EXPECT_EQ(none.pricesUpgrade, 0);
        EXPECT_EQ(none.countMoneyToOneTime, 0);
        EXPECT_EQ(none.speedGetMoneyToOneSec, 0);
        EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(z, 0), 0);
    }
    // Zone 1 from region 2 on: its income divided by 5; from region 3 on with the zone 2 exponent.
    EXPECT_EQ(DataConstants::GetParamsZone(1, 2).pricesUpgrade, 300);
    EXPECT_EQ(DataConstants::listCountMoneyToOneTime1Bilding[5].Price(),
              B("30") * (StructPriceBigInteger{1, 17}.Price()));
}

TEST_F(DataConstantsTest, RegionCostsInNumbers) {
    const char* costs[] = {"0", "1000000000000", "13986000000000000000000000000",
                           "13753000000000000000000000000000000000"};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(DataConstants::arrCostRegion[r].Price(), B(costs[r])) << r;
    EXPECT_EQ(DataConstants::arrCostRegion[4].Price(), 17779 * (StructPriceBigInteger{1, 26}.Price()));
    EXPECT_EQ(DataConstants::arrCostRegion[5].Price(), 14178 * (StructPriceBigInteger{1, 42}.Price()));
    // A negative exponent leaves the number unchanged instead of dividing it.
    EXPECT_EQ((StructPriceBigInteger{5, -3}.Price()), 5);
}

TEST_F(DataConstantsTest, ShopAutoHarvestPrices) {
    EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(1, 0), 1000);
    EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(2, 0), 12000);
    EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(3, 0), 100000);
    EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(4, 0), 250000);
    // The first index is the region and the second normally the zone minus one, as with zone 7 in
    // [4][6]. Zone 1 in region 2 instead takes column 1, the one that belongs to zone 2.
    EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(1, 2), DataConstants::pricesForZone[2][1].Price());
    EXPECT_EQ(DataConstants::GetShopPriceAutoHarvest(7, 4), DataConstants::pricesForZone[4][6].Price());
}

TEST_F(DataConstantsTest, NextUpgradePriceRisesByATenthAndAtLeastOne) {
    zone(1).pricesUpgrade = 1;
    // A tenth of 1 is 0 in whole numbers, so the minimum rise of 1 applies.
    EXPECT_EQ(DataConstants::GetPricesNextUpgradeBilding(zone(1)), 2);
    zone(3).pricesUpgrade = 266;
    // A tenth of 266 is cut to 26, giving 292.
    EXPECT_EQ(DataConstants::GetPricesNextUpgradeBilding(zone(3)), 292);
}

TEST_F(DataConstantsTest, SpeedIsClampedInSinglePrecision) {
    EXPECT_FLOAT_EQ(DataConstants::GetSpeedProductionZone(*DataGame::Use, 2, 0), 0.1f);
    // The two factors together go far beyond the upper limit, so the limit itself is returned. The
    // bounds are compared exactly, not approximately.
    game().multiGlobalMafiosoSpeedX2 = 1 << 20;
    zone(1).multiZoneSpeedX = 1e6f;
    EXPECT_EQ(DataConstants::GetSpeedProductionZone(*DataGame::Use, 1, 0), 10.03f);
    // The global factor goes back to 1, so that the tiny zone factor alone pushes the speed below
    // the lower limit.
    game().multiGlobalMafiosoSpeedX2 = 1;
    zone(9).multiZoneSpeedX = 1e-30f;
    EXPECT_EQ(DataConstants::GetSpeedProductionZone(*DataGame::Use, 9, 0), 3e-18f);
}

TEST_F(DataConstantsTest, SmallIncomeWithGangstersGives33) {
    // One gangster point adds 2 %, so 5 add 10 % and the base income of 30 becomes 33.
    game().moneyGangsters.ValMoneyGangsters(5);
    EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 2, 0), 33);
}

TEST_F(DataConstantsTest, WatchmanAndFriendDoubleIncome) {
    // Plain, with the watchman, and with a friend too.
    struct Case {
        int zone;
        const char* plain;
        const char* watchman;
        const char* friendToo;
    };
    const Case cases[] = {
        {1, "1", "2", "4"}, {2, "30", "60", "120"}, {6, "30000000000", "60000000000", "120000000000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, c.zone, 0),
                  B(c.plain))
            << c.zone;
        // A running timer doubles the income, and the friend added below doubles it again: for
        // zone 2, 30, then 60, then 120.
        game().WatchmanTimer(100);
        EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, c.zone, 0),
                  B(c.watchman))
            << c.zone;
        zone(c.zone).OnNumFriends(1);
        EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, c.zone, 0),
                  B(c.friendToo))
            << c.zone;
        // Both bonuses are removed so that the next case starts from its plain income again.
        game().WatchmanTimer(0);
        zone(c.zone).OnNumFriends(0);
    }
}

// A whole small income is paid as it is: float error must not lift it to the next coin (zone 2
// once paid 31, 61, 90, 121 at levels 1 to 4).
TEST_F(DataConstantsTest, WholeSmallIncomesAreNotRoundedUp) {
    const char* zone2[] = {"30", "60", "90", "120"};
    for (int level = 1; level <= 4; ++level) {
        zone(2).levelZone = level;
        EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 2, 0),
                  B(zone2[level - 1]))
            << level;
    }
    int wrong = 0;
    for (int level = 1; level <= 3000; ++level) {
        zone(1).levelZone = level;
        // Mismatches are counted, so a rounding error that hits many levels gives one failure
        // instead of thousands.
        wrong += DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 1, 0) != level;
    }
    EXPECT_EQ(wrong, 0) << "zone 1 pays its level";
}

TEST_F(DataConstantsTest, LargeIncomeAppliesEveryBonusInOrder) {
    // Zone 6 of region 0: c = 3 × 10^10, level 3, daily ×1.2 (+20 %), gangsters +2 %, region ×30, shop ×5.
    zone(6).levelZone = 3;
    game().dailyReward_moneyGetXMulti = 1.2f;
    game().moneyGangsters.ValMoneyGangsters(1);
    game().shopMultiMoneyX5 = 5;
    DataRegion::Use->valueMulti = 30;
    // The base is 3 × 10^10 times level 3.
    BigInteger v = BigInteger("90000000000");
    // Each percentage is taken from the running total, so the order matters for rounding: 90
    // billion plus 20 % is 108 billion, and 2 % of that makes 110.16 billion. The factors 5 and 30
    // come last, giving 16524 billion.
    v += v / 100 * 20;
    v += v / 100 * 2;
    EXPECT_EQ(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 6, 0),
              v / 100 * 100 * 5 * 30);
}

TEST_F(DataConstantsTest, ProfitOfAllBuildingsHasItsFloorAndZoneBonus) {
    // No zone is built yet, so the sum is empty and the floor of 15000 is returned.
    EXPECT_EQ(DataValueUtils::GetProfitAllBuildingSumm(1), 15000);
    for (int z = 4; z <= 7; ++z) zone(z).onBildingZone = true;
    // Four built zones: sum × (1 + 15).
    BigInteger sum = 0;
    for (int z = 4; z <= 7; ++z)
        sum += DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, z, 0);
    EXPECT_EQ(DataValueUtils::GetProfitAllBuildingSumm(1), sum * 16);
    game().WatchmanTimer(10); // income doubles, the bonus factor halves (15 ÷ 2 = 7)
    // The doubled sum times 1 + 7 equals the earlier sum times 1 + 15, so here the watchman leaves
    // the total as it was.
    EXPECT_EQ(DataValueUtils::GetProfitAllBuildingSumm(1), 2 * sum * 8);
}

TEST_F(DataConstantsTest, BossGangstersCarryTheDailyRewardMultiplier) {
    struct Case {
        float multi;
        std::uint64_t zone9Level5;
        float offer;
    };
    // Zone 9 at level 5 (1.6 × 5) and zone 2 at level 3 (0.2 × 3) are bought; zone 4 is not.
    const Case cases[] = {{1.0f, 8, 8.6f}, {1.3f, 10, 11.18f}, {1.6f, 12, 13.76f}};
    zone(9).onBildingZone = true;
    zone(9).levelZone = 5;
    zone(2).onBildingZone = true;
    zone(2).levelZone = 3;
    // A high level on a zone that is not bought must add nothing to the offer.
    zone(4).levelZone = 7;
    for (const Case& c : cases) {
        game().dailyReward_gangsterGetXMulti = c.multi;
        // The zone reward drops its fraction: 8 × 1.3 = 10.4 gives 10 and 8 × 1.6 = 12.8 gives 12.
        EXPECT_EQ(DataConstants::GetBossGangstersZone(*DataGame::Use, 9, 5), c.zone9Level5) << c.multi;
        // The offer keeps its fraction and adds up the bought zones: (8 + 0.6) × 1.3 = 11.18.
        EXPECT_NEAR(DataConstants::GetBossGangstersOffer(*DataGame::Use), c.offer, 1e-4) << c.multi;
    }
    // A zone number beyond the table gives no gangsters.
    EXPECT_EQ(DataConstants::GetBossGangstersZone(*DataGame::Use, 11, 5), 0u);
}

} // namespace
