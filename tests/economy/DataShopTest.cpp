#include <gtest/gtest.h>

#include <limits>

#include "economy/DataShop.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using DataShopTest = EconomyFixture;

TEST_F(DataShopTest, IncomeUpgradePricesByRegion) {
    EXPECT_EQ(DataShop::GetShopPrice_BildingUp0(1, 0), 500000000);
    EXPECT_EQ(DataShop::GetShopPrice_BildingUp1(1, 0), 2500000000);
    EXPECT_EQ(DataShop::GetShopPrice_BildingUp0(1, 3), BigInteger(500000) * 3 * BigInteger("1000000000"));
    EXPECT_EQ(DataShop::GetShopPrice_BildingUp1(1, 3), BigInteger(2500000000) * 2 * BigInteger("1000000000"));
    EXPECT_EQ(DataShop::GetShopPrice_BildingUp0(10, 3), 0);
}

TEST_F(DataShopTest, OfferLeavesOutUnbuiltZonesAndSortsByPrice) {
    ASSERT_EQ(DataShop::list0.size(), 33u);
    ASSERT_EQ(game().saveShopBuyItems.size(), 4u);
    std::vector<int> offer = DataShop::SetItem(0);
    EXPECT_EQ(offer, (std::vector<int>{27, 30, 28, 31, 29, 32})); // the six global items
    zone(1).onBildingZone = true;
    offer = DataShop::SetItem(0);
    ASSERT_EQ(offer.size(), 9u);
    EXPECT_EQ(offer[0], 0) << "auto-harvest of zone 1 for 1000 is the cheapest";
    // Ties keep catalogue order: list 1 items 1 to 4 are dearer than item 0, item 5 (15) after 0 (10).
    EXPECT_EQ(DataShop::SetItem(1).front(), 0);
    EXPECT_EQ(DataShop::SetItem(1)[1], 5);
}

TEST_F(DataShopTest, OnceOnlyItemsLeaveTheOfferRepeatablesStay) {
    OnOffLineAutoSave_Mono autoSave(place);
    game().curCrystal = 2000;
    // Money ×5 (list 2, item 3) once only; the purchase runs its effect.
    EXPECT_EQ(DataShopOnButtonLegat::BuyAndNext(2, 3, autoSave), 0);
    EXPECT_EQ(game().shopMultiMoneyX5, 5);
    EXPECT_EQ(game().curCrystal, 1450u);
    auto offer = DataShop::SetItem(2);
    EXPECT_EQ(std::count(offer.begin(), offer.end(), 3), 0);
    // A second card of it, still on screen from before, sells nothing.
    EXPECT_EQ(DataShopOnButtonLegat::BuyAndNext(2, 3, autoSave), std::nullopt);
    EXPECT_EQ(game().curCrystal, 1450u);
    EXPECT_EQ(game().shopMultiMoneyX5, 5);
    // The 4-hour skip stays on offer at the same price.
    EXPECT_EQ(DataShopOnButtonLegat::BuyAndNext(2, 0, autoSave), 1);
    EXPECT_EQ(DataShop::CurrentPrice(2, 0), 100);
    EXPECT_EQ(game().curCrystal, 1350u);
    // The purchase is saved at the frame's end: list 2's counters come back at the next level start.
    autoSave.EndOfFrame();
    StartLevel();
    EXPECT_EQ(game().saveShopBuyItems[2][3], 0);
    EXPECT_EQ(game().shopMultiMoneyX5, 5);
}

// A price above the balance is refused in every currency: no effect, no payment (the unsigned
// counts do not wrap round), the counter as it was and nothing saved.
TEST_F(DataShopTest, APurchaseThatCannotBePaidChangesNothing) {
    OnOffLineAutoSave_Mono autoSave(place);
    zone(1).onBildingZone = true;
    struct Case {
        int list, item;
        const char* what;
    };
    // Zone 1's auto-harvest for money, the 10-gangster power, the 1 200-crystal week skip.
    for (Case c : {Case{0, 0, "money"}, Case{1, 0, "gangsters"}, Case{2, 4, "crystals"}}) {
        SCOPED_TRACE(c.what);
        const BigInteger price = DataShop::CurrentPrice(c.list, c.item);
        game().curMoney = c.list == 0 ? BigInteger(price - 1) : BigInteger(0);
        game().moneyGangsters.ValMoneyGangsters(c.list == 1 ? BigIntegerToU64(price) - 1 : 0);
        game().curCrystal = c.list == 2 ? 10 : 0;
        const DataSave before = game().MakeSave(now);
        EXPECT_EQ(DataShopOnButtonLegat::BuyAndNext(c.list, c.item, autoSave), std::nullopt);
        EXPECT_TRUE(game().MakeSave(now) == before) << "balances, counters, zones and multipliers as they were";
        EXPECT_FALSE(std::filesystem::exists(file("DataSave.dat.dat"))) << "a refused purchase saves nothing";
    }
    // The same price paid exactly: the balance reaches 0.
    game().curCrystal = 1200;
    EXPECT_EQ(DataShopOnButtonLegat::BuyAndNext(2, 4, autoSave), 1);
    EXPECT_EQ(game().curCrystal, 0u);
}

TEST_F(DataShopTest, ShopSetRestartsListZeroButKeepsTheOthers) {
    zone(1).onBildingZone = true;
    game().saveShopBuyItems[0][0] = 0;
    game().saveShopBuyItems[1][0] = 0;
    game().saveShopBuyItems[3][0] = -1; // free crystals used up
    OnOffLineAutoSave_Mono(place).Save();
    game().ShopSet(); // entering a new region
    EXPECT_EQ(game().saveShopBuyItems[0][0], 1);
    EXPECT_EQ(game().saveShopBuyItems[1][0], 0);
    EXPECT_EQ(game().saveShopBuyItems[3][0], -1);
    EXPECT_TRUE(DataShop::SetItem(3).empty());
    StartLevel(); // an ordinary load restores list 0 too
    EXPECT_EQ(game().saveShopBuyItems[0][0], 0);
}

// A multiplier at the largest value the record may hold (an imported game's) stays there when
// bought again, instead of overflowing.
TEST_F(DataShopTest, AMultiplierAtItsLimitStaysThereWhenBoughtAgain) {
    OnOffLineAutoSave_Mono autoSave(place);
    game().curMoney = BigInteger("1" + std::string(40, '0'));
    zone(1).onBildingZone = true;
    zone(1).multiZoneCountMoneyToOneTimeX = std::numeric_limits<int>::max();
    ASSERT_TRUE(DataShopOnButtonLegat::BuyAndNext(0, 1, autoSave));
    EXPECT_EQ(zone(1).multiZoneCountMoneyToOneTimeX, std::numeric_limits<int>::max());
}

} // namespace
