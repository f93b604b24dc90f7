/*
 * Checks the state of a level through the global data objects: what a first start holds, how
 * setters clamp, what a load does to saved values, and how Ut pays in three currencies. Tests
 * change the state through game() and zone(). Where a load matters they write the records first
 * and then call StartLevel(), which rebuilds the objects from the files, so results are read back
 * through the accessors and not from references kept across the load.
 */
#include <gtest/gtest.h>

#include "economy/DataConstants.h"
#include "economy/DataSaveFiles.h"
#include "economy/Ut_Buy.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using DataGameTest = EconomyFixture;

// SetUp() has already run StartLevel() on an empty folder, so these are the values a load gives
// when it finds no record.
TEST_F(DataGameTest, FirstStartDefaults) {
    EXPECT_EQ(game().curCrystal, 150u);
    EXPECT_EQ(game().curMoney, 0);
    EXPECT_EQ(game().zoneBuildingDict.size(), 9u);
    for (auto& [z, state] : game().zoneBuildingDict) {
        EXPECT_EQ(state.levelZone, 1u);
        EXPECT_FALSE(state.onBildingZone);
    }
    EXPECT_EQ(zone(1).pricesUpgrade, 1);
    EXPECT_EQ(game().roulette.numFreeRotat(), 3);
    EXPECT_EQ(game().buildingSingle.at(9).nameEvent, "single_purchase_building09");
    EXPECT_EQ(DataRegion::Use->iRegion, 0);
    EXPECT_EQ(DataRegion::Use->valueMulti, 1);
    EXPECT_EQ(DataRegion::Use->listStateRegion,
              (std::vector<StateRegion>{StateRegion::enable, StateRegion::can, StateRegion::off, StateRegion::off,
                                        StateRegion::off, StateRegion::off}));
    EXPECT_EQ(DataRegion::Use->tempOfflineSeconds, 0);
    EXPECT_EQ(game().tempOfflineSeconds, 0);
}

// A zone the save lacks gets the first price of the region in play, not region 0's.
TEST_F(DataGameTest, AZoneTheSaveLacksStartsAtItsRegionsFirstPrice) {
    DataRegion::Use->iRegion = 3;
    ASSERT_TRUE(WriteRegionRecord(place, DataRegion::Use->MakeSave()));
    DataSave save = game().MakeSave(now);
    // Only zone 1 stays in both lists, so the load has to fill in zones 2 to 9 itself.
    save.paramsBuildingList.resize(1);
    save.paramsBuildingBigIntegerSave.resize(1);
    ASSERT_TRUE(WriteGameRecord(place, save));
    StartLevel();
    // Without this check a region record that failed to load would show up only as eight wrong
    // prices.
    ASSERT_EQ(DataRegion::Use->iRegion, 3);
    for (int z = 2; z <= 9; ++z)
        EXPECT_EQ(zone(z).pricesUpgrade, DataConstants::GetParamsZone(z, 3).pricesUpgrade) << z;
}

TEST_F(DataGameTest, PropertyClamps) {
    game().WatchmanTimer(100000);
    EXPECT_EQ(game().WatchmanTimer(), 86400);
    game().WatchmanTimer(-5);
    EXPECT_EQ(game().WatchmanTimer(), 0);
    game().AuditorTimer(-1);
    EXPECT_EQ(game().AuditorTimer(), 0);
    zone(1).OnNumFriends(3);
    EXPECT_EQ(zone(1).OnNumFriends(), 1);
    zone(1).OnNumFriends(-2);
    EXPECT_EQ(zone(1).OnNumFriends(), 0);
    // The count passes through single precision, which holds whole numbers exactly only up to 2^24
    // = 16777216. One more lies halfway between two floats and goes to the even one, 16777216,
    // while 16777215 comes back unchanged. The largest float below 2^64 is 2^64 - 2^40, the number
    // expected for UINT64_MAX.
    game().moneyGangsters.ValMoneyGangsters(16777217);
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 16777216u);
    game().moneyGangsters.ValMoneyGangsters(16777215);
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 16777215u);
    game().moneyGangsters.ValMoneyGangsters(UINT64_MAX); // rounds up to 2^64: kept below it
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 18446742974197923840u);
    game().roulette.numFreeRotat(-4);
    EXPECT_EQ(game().roulette.numFreeRotat(), 0);
}

TEST_F(DataGameTest, OwedGangstersAreCreditedAndBuiltZonesReset) {
    zone(1).onBildingZone = true;
    zone(1).levelZone = 40;
    zone(1).multiZoneSpeedX = 2;
    zone(2).onBildingZone = true;
    zone(2).onAutoHarvest = true;
    zone(5).levelZone = 7; // not built: left as it is
    game().moneyGangsters.ValMoneyGangsters(10);
    // 25 gangsters are owed on top of the 10 held, so the load credits 35 and clears the debt. The
    // built zones 1 and 2 start over in the same load. With nothing owed, as in the offline tests,
    // a built zone keeps its auto-harvest through a save and a load.
    game().moneyGangsters.TempMoneyGangstersBossWork(25);
    OnOffLineAutoSave_Mono(place).Save();
    StartLevel();
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 35u);
    EXPECT_EQ(game().moneyGangsters.TempMoneyGangstersBossWork(), 0u);
    EXPECT_FALSE(zone(1).onBildingZone);
    EXPECT_EQ(zone(1).levelZone, 1u);
    EXPECT_EQ(zone(1).multiZoneSpeedX, 1);
    EXPECT_FALSE(zone(2).onAutoHarvest);
    EXPECT_EQ(zone(5).levelZone, 7u);
}

// Index 0 pays with money, 1 with crystals and 2 with gangsters. The balances go 150 - 99 = 51, 20
// - 15 = 5 and 7 - 3 = 4, and the refusals further down are measured against these remainders.
TEST_F(DataGameTest, PayingInEveryCurrency) {
    game().curMoney = 150;
    game().curCrystal = 20;
    game().moneyGangsters.ValMoneyGangsters(7);
    EXPECT_TRUE(Ut::CanBuy(99.9, 0));
    EXPECT_TRUE(Ut::Buy(99.9, 0)); // truncated: 99
    EXPECT_EQ(game().curMoney, 51);
    EXPECT_FALSE(Ut::CanBuy(BigInteger(52), 0));
    EXPECT_TRUE(Ut::CanBuy(std::uint64_t{20}, 1));
    EXPECT_FALSE(Ut::CanBuy(BigInteger(21), 1));
    Ut::Buy(BigInteger(15), 1);
    EXPECT_EQ(game().curCrystal, 5u);
    EXPECT_TRUE(Ut::CanBuy(7.0, 2));
    Ut::Buy(std::uint64_t{3}, 2);
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 4u);
    // These indexes name no currency, so even a price of 0 is refused.
    for (int index : {3, 4, -1}) {
        EXPECT_FALSE(Ut::CanBuy(1.0, index));
        EXPECT_FALSE(Ut::CanBuy(std::uint64_t{0}, index));
        EXPECT_FALSE(Ut::CanBuy(BigInteger(0), index));
        EXPECT_FALSE(Ut::Buy(1.0, index));
        EXPECT_FALSE(Ut::Buy(BigInteger(1), index));
    }
    // More than the balance is refused in each currency and in each price type.
    for (int index : {0, 1, 2}) {
        EXPECT_FALSE(Ut::Buy(1000.0, index));
        EXPECT_FALSE(Ut::Buy(std::uint64_t{1000}, index));
        EXPECT_FALSE(Ut::Buy(BigInteger(1000), index));
    }
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 4u);
    // BigIntegerFromDouble() turns NaN into 0, which is not more than the 51 held, so NaN has to
    // be refused as a price in its own right.
    EXPECT_FALSE(Ut::CanBuy(std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_EQ(game().curMoney, 51);
    EXPECT_EQ(game().curCrystal, 5u);
}

} // namespace
