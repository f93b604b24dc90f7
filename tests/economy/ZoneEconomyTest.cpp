/*
 * Checks the money rules of a single building zone: filling its bar, collecting, buying,
 * levelling, handing over and resetting. The tests build fresh records, pass them to ZoneEconomy,
 * which changes them in place, and compare what they hold afterwards. Nothing carries over from
 * one test to another, and where a table drives a loop each row starts from a new zone.
 */
#include <gtest/gtest.h>

#include "economy/DataConstants.h"
#include "economy/ZoneEconomy.h"

#include <string>

namespace {

// The bar grows by delta times speed and is full at 1. With auto-harvest the whole bars are paid
// and the remainder stays: 0.5 + 0.25 * 12 = 3.5 gives three bars, 21 coins and 0.5 left. Without
// it the same step from 0.9 would reach 3.9, but pays one bar of 7 and stops at 1.
TEST(ZoneEconomy, ProduceFillsTheBarAndAFullBarAddsItsCoins) {
    struct Case {
        float bar;
        bool autoHarvest;
        float delta, speed;
        bool filled;
        float barAfter;
        int coinsAfter;
    };
    const Case cases[] = {
        {0.0f, false, 0.5f, 1.0f, false, 0.5f, 0},  // half a bar
        {0.5f, false, 1.0f, 1.0f, true, 1.0f, 7},   // fills, stays full until collected
        {1.0f, false, 0.1f, 1.0f, true, 1.0f, 7},   // a full bar keeps adding each step
        {0.9f, true, 0.2f, 1.0f, true, 0.1f, 7},    // auto-harvest goes on with what ran past the bar
        {0.5f, true, 0.25f, 12.0f, true, 0.5f, 21}, // a long frame of a fast zone pays every bar it filled
        {0.9f, false, 0.25f, 12.0f, true, 1.0f, 7}, // without auto-harvest one bar, then it waits
        {0.0f, false, 0.25f, 2.0f, false, 0.5f, 0}, // speed scales the step
    };
    for (const Case& c : cases) {
        ParamsZoneBuilding zone;
        zone.curProgressBar = c.bar;
        zone.onAutoHarvest = c.autoHarvest;
        EXPECT_EQ(ZoneEconomy::Produce(zone, c.delta, c.speed, [] { return BigInteger(7); }), c.filled)
            << c.bar << " " << c.delta;
        // 0.9f + 0.2f less a full bar need not be exactly 0.1f, so the bars are compared within a
        // few units in the last place.
        EXPECT_FLOAT_EQ(zone.curProgressBar, c.barAfter);
        EXPECT_EQ(zone.coinAccrued, BigInteger(c.coinsAfter));
    }
}

// Collect adds the 40 waiting coins to the 2 already owned and empties the zone, so the same coins
// cannot be paid twice. Forfeit is given no money to add to and just empties it.
TEST(ZoneEconomy, CollectMovesTheWaitingCoinsIntoTheMoneyAndAForfeitLosesThem) {
    ParamsZoneBuilding zone;
    zone.coinAccrued = 40;
    BigInteger money = 2;
    ZoneEconomy::Collect(zone, money);
    EXPECT_EQ(money, BigInteger(42));
    EXPECT_EQ(zone.coinAccrued, BigInteger(0));
    zone.coinAccrued = 40;
    ZoneEconomy::Forfeit(zone);
    EXPECT_EQ(zone.coinAccrued, BigInteger(0));
}

TEST(ZoneEconomy, BuyAndLevelUpPayOnlyWhatTheMoneyCovers) {
    struct Case {
        int money, price;
        bool bought;
        bool paid;
        int moneyAfter;
    };
    // Buying first (if bought, the level-up sees the money left), each from a fresh zone.
    const Case buys[] = {{10, 10, false, true, 0}, {9, 10, false, false, 9}, {10, 10, true, false, 10}};
    // A price equal to the money is covered, 10 of 10 leaving 0, while 9 of 10 is refused. In the
    // last row the zone is already bought, so Buy returns false and takes nothing although the
    // money would do.
    for (const Case& c : buys) {
        ParamsZoneBuilding zone;
        zone.onBildingZone = c.bought;
        BigInteger money = c.money;
        EXPECT_EQ(ZoneEconomy::Buy(zone, money, BigInteger(c.price)), c.paid) << c.money << " " << c.bought;
        EXPECT_EQ(money, BigInteger(c.moneyAfter));
        EXPECT_TRUE(zone.onBildingZone == (c.bought || c.paid));
    }
    const Case levels[] = {{10, 10, true, true, 0}, {9, 10, true, false, 9}, {25, 10, true, true, 15}};
    for (const Case& c : levels) {
        ParamsZoneBuilding zone;
        zone.onBildingZone = true;
        // A copy of the whole record, so that a refused level is checked against more than the
        // level number.
        const ParamsZoneBuilding before = zone;
        BigInteger money = c.money;
        const ZoneEconomy::LevelStep step = ZoneEconomy::LevelUp(zone, money, BigInteger(c.price));
        EXPECT_EQ(step.paid, c.paid) << c.money;
        EXPECT_EQ(money, BigInteger(c.moneyAfter));
        if (!c.paid) {
            EXPECT_EQ(zone, before) << "a level that cannot be paid changes nothing";
            continue;
        }
        EXPECT_EQ(zone.levelZone, 2u);
        // The price just paid stays in the zone as pricesUpgrade, the field that TenFreeLevels
        // raises.
        EXPECT_EQ(zone.pricesUpgrade, BigInteger(c.price));
        EXPECT_EQ(zone.curSegmentNumer, 2);
    }
}

// A level moves curSegmentNumer one step; on reaching max it goes back to 0 and multiZoneSpeedX
// doubles. The second level only goes from 0 to 1, so it reports no doubling. The starts are
// counted back from max, and the 7 expected further down needs a max above 7.
TEST(ZoneEconomy, AFullSegmentDoublesTheSpeedAndTenFreeLevelsStepTenSegments) {
    const int max = DataConstants::segmentUpgradeNumerMax;
    ParamsZoneBuilding zone;
    zone.curSegmentNumer = max - 1;
    BigInteger money = 100;
    EXPECT_TRUE(ZoneEconomy::LevelUp(zone, money, BigInteger(1)).speedDoubled);
    EXPECT_EQ(zone.curSegmentNumer, 0);
    EXPECT_FLOAT_EQ(zone.multiZoneSpeedX, 2);
    EXPECT_FALSE(ZoneEconomy::LevelUp(zone, money, BigInteger(1)).speedDoubled);

    ParamsZoneBuilding rewarded;
    rewarded.curSegmentNumer = max - 3;
    // Each free level adds a tenth of the current price, truncated: 100, 110, 121, 133, 146, 160,
    // 176, 193, 212, 233, 256. Truncating once at the end would give 259 instead.
    rewarded.pricesUpgrade = 100;
    ZoneEconomy::TenFreeLevels(rewarded);
    EXPECT_EQ(rewarded.levelZone, 11u);
    EXPECT_EQ(rewarded.pricesUpgrade, BigInteger(256)) << "110, 121, 133 ... ten tenths on, rounded down";
    EXPECT_EQ(rewarded.curSegmentNumer, 7) << "three steps to the full segment, seven into the next";
    EXPECT_FLOAT_EQ(rewarded.multiZoneSpeedX, 2);

    ParamsZoneBuilding cheap;
    // A tenth of 5 truncates to 0, which would freeze the price, so the step is at least 1.
    cheap.pricesUpgrade = 5;
    ZoneEconomy::TenFreeLevels(cheap);
    EXPECT_EQ(cheap.pricesUpgrade, BigInteger(15)) << "below 10 a level costs 1 more";
}

// HandOver moves the smaller of share and debt to the gangsters, or the whole debt for the last
// building. The two counts therefore keep their sum: 10 + 5 becomes 13 + 2.
TEST(ZoneEconomy, AHandOverPaysTheShareOutOfWhatTheBossOwesAndTheLastBuildingTheRest) {
    struct Case {
        std::uint64_t have, owed, share;
        bool last;
        std::uint64_t haveAfter, owedAfter;
    };
    const Case cases[] = {
        {10, 5, 3, false, 13, 2},
        {10, 2, 3, false, 12, 0}, // never more than he owes
        {10, 2, 1, true, 12, 0},  // the last building takes what the truncated shares left
        {10, 2, 3, true, 12, 0},
        {0, 0, 0, false, 0, 0}, // a zone without a factor pays nothing
    };
    for (const Case& c : cases) {
        MoneyGangsters gangsters;
        // With an argument these two members set their count; without one, as in the checks below,
        // they read it.
        gangsters.ValMoneyGangsters(c.have);
        gangsters.TempMoneyGangstersBossWork(c.owed);
        ParamsZoneBuilding zone;
        zone.coinAccrued = 40;
        ZoneEconomy::HandOver(zone, gangsters, c.share, c.last);
        const std::string trace = std::to_string(c.owed) + " " + std::to_string(c.share) + " " + (c.last ? "last" : "");
        EXPECT_EQ(gangsters.ValMoneyGangsters(), c.haveAfter) << trace;
        EXPECT_EQ(gangsters.TempMoneyGangstersBossWork(), c.owedAfter) << trace;
        EXPECT_EQ(zone.coinAccrued, 0) << "the coins go with the building";
    }
}

TEST(ZoneEconomy, AResetZoneIsUnboughtAtLevelOnePricedForItsRegionAndKeepsItsCoins) {
    const std::pair<int, int> zonesAndRegions[] = {{1, 0}, {3, 2}, {9, 5}};
    for (const auto& [z, region] : zonesAndRegions) {
        ParamsZoneBuilding zone;
        zone.onBildingZone = zone.onAutoHarvest = true;
        zone.levelZone = 77;
        zone.curProgressBar = 0.5f;
        zone.curSegmentNumer = 9;
        zone.multiZoneCountMoneyToOneTimeX = 4;
        zone.multiZoneSpeedX = 8;
        zone.OnNumFriends(1);
        zone.pricesUpgrade = 123;
        zone.coinAccrued = 55;
        ZoneEconomy::Reset(zone, z, region, 3);
        // The expected record is a new one with three fields filled in: the multiplier passed as
        // the last argument, the price listed for this zone and region, and the 55 coins that
        // survive. Whole records are compared, so a purchase flag, bar, segment or speed left over
        // from before the reset would show.
        ParamsZoneBuilding fresh;
        fresh.multiZoneCountMoneyToOneTimeX = 3;
        fresh.pricesUpgrade = DataConstants::GetParamsZone(z, region).pricesUpgrade;
        fresh.coinAccrued = 55;
        EXPECT_EQ(zone, fresh) << "zone " << z << " region " << region;
    }
}

} // namespace
