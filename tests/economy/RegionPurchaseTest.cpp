/*
 * Checks moving on to a new region, through a yes-or-no question and the purchase itself. CanBuy
 * is asked with an explicit sum of money, while Buy takes it from the game and changes both the
 * region and the game. Both tests work on the shared live objects behind the Use pointers,
 * starting in region 0.
 */
#include "economy/RegionPurchase.h"

#include "economy/DataConstants.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using S = StateRegion;

class RegionPurchaseTest : public EconomyFixture {
protected:
    DataRegion& region() { return *DataRegion::Use; }
};

TEST_F(RegionPurchaseTest, OnlyTheNextRegionAndOnlyForItsPrice) {
    const BigInteger price1 = DataConstants::arrCostRegion[1].Price();
    EXPECT_EQ(price1, BigInteger("1000000000000"));
    // The price is an inclusive bound: 1000000000000 buys region 1 and 999999999999 does not.
    // Indexes -1 and 6 lie just outside the six regions and must give false.
    const struct {
        int index;
        BigInteger money;
        bool can;
    } cases[] = {
        {1, price1, true},
        {1, price1 - 1, false},
        {1, price1 * 1000, true},
        {0, price1, false},                                                 // bought already
        {2, price1 * BigInteger("1000000000000000000000000000000"), false}, // locked
        {-1, price1, false},
        {6, price1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(RegionPurchase::CanBuy(region(), c.money, c.index), c.can);
    }
    game().curMoney = price1 - 1;
    EXPECT_FALSE(RegionPurchase::Buy(region(), game(), 1));
    EXPECT_EQ(game().curMoney, price1 - 1) << "a purchase that cannot be paid changes nothing";
    EXPECT_EQ(region().iRegion, 0);
}

// Every zone starts again unbought at level 1, priced for the new region (one never bought
// too); money, timers and global multipliers restart; gangsters and crystals stay.
TEST_F(RegionPurchaseTest, BuyingResetsTheCityAndKeepsTheGangsters) {
    // The extra 77 shows whether money is reset or merely reduced by the price: the balance
    // expected below is 0, not 77.
    game().curMoney = DataConstants::arrCostRegion[1].Price() + 77;
    game().curCrystal = 99;
    game().moneyGangsters.ValMoneyGangsters(640);
    game().WatchmanTimer(100);
    game().AuditorTimer(50);
    game().multiGlobalMafiosoSpeedX2 = 2;
    game().multiGlobalProfitX3 = 3;
    zone(2).onBildingZone = true;
    zone(2).levelZone = 40;
    zone(2).multiZoneSpeedX = 4;
    zone(2).onAutoHarvest = true;
    zone(2).OnNumFriends(1);
    zone(5).pricesUpgrade = 12345; // unbought
    ASSERT_TRUE(RegionPurchase::Buy(region(), game(), 1));

    EXPECT_EQ(region().iRegion, 1);
    EXPECT_EQ(region().valueMulti, 30);
    EXPECT_EQ(region().listStateRegion, (std::vector<S>{S::enable, S::enable, S::can, S::off, S::off, S::off}));
    EXPECT_EQ(game().curMoney, 0);
    EXPECT_EQ(game().curCrystal, 99u);
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 640u);
    EXPECT_EQ(game().WatchmanTimer(), 0);
    EXPECT_EQ(game().AuditorTimer(), 0);
    EXPECT_EQ(game().multiGlobalMafiosoSpeedX2, 1);
    EXPECT_EQ(game().multiGlobalProfitX3, 1);
    // A default zone with only its region 1 price filled in; comparing whole objects makes a
    // leftover level, speed multiplier, harvest flag or friend fail.
    ParamsZoneBuilding fresh;
    fresh.pricesUpgrade = DataConstants::GetParamsZone(2, 1).pricesUpgrade;
    EXPECT_EQ(zone(2), fresh);
    EXPECT_EQ(zone(5).pricesUpgrade, DataConstants::GetParamsZone(5, 1).pricesUpgrade);

    // The last region has no next one to open.
    region().iRegion = 4;
    // Set by hand to skip the purchases between. Index 5 is the last of six entries, so buying it
    // must not mark a following one as can.
    region().listStateRegion = {S::enable, S::enable, S::enable, S::enable, S::enable, S::can};
    game().curMoney = DataConstants::arrCostRegion[5].Price();
    ASSERT_TRUE(RegionPurchase::Buy(region(), game(), 5));
    EXPECT_EQ(region().listStateRegion, std::vector<S>(6, S::enable));
    EXPECT_EQ(region().iRegion, 5);
    EXPECT_EQ(region().valueMulti, 10000);
}

} // namespace
