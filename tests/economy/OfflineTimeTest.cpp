/*
 * Checks how time away from the game turns into income and how it runs the timers down. The
 * difference between the clock and the saved time is kept with its sign as tempOfflineSeconds, and
 * its clamped form, limitOfflineSeconds, is what the zones are paid for. Tests drive this through
 * a save, Advance() and StartLevel(), or through the pause and focus calls of
 * OnOffLineAutoSave_Mono. Smaller pieces, such as GetTimeProfit(), the limits and the roulette
 * queue, are also called directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "economy/DataConstants.h"
#include "economy/DataSaveFiles.h"
#include "economy/Roulette.h"
#include "economy/Ut_Offline.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using OfflineTime = EconomyFixture;
using namespace std::chrono_literals;

// An auto-harvest zone 1 (2-second cycles, 1 coin) measures the paid seconds.
void SetUpMeter(DataGame& game) {
    game.zoneBuildingDict.at(1).onBildingZone = true;
    // Without auto-harvest the zone would stop after one cycle and could not measure a long
    // absence.
    game.zoneBuildingDict.at(1).onAutoHarvest = true;
}

TEST_F(OfflineTime, AbsenceIsPaidUpToTenHoursWhileTimersRunTheWholeTime) {
    struct Case {
        std::chrono::seconds away;
        double paid;
        int coins;
    };
    // 3 hours are 10800 seconds, or 5400 cycles. 12 hours are 43200 seconds but are paid as 36000,
    // or 18000 cycles. The timers still lose the full 43200, and the watchman, set to 86400,
    // outlasts both absences, so the whole paid time is doubled.
    for (Case c : {Case{3h, 10800, 5400}, Case{12h, 36000, 18000}}) {
        StartLevel();
        SetUpMeter(game());
        game().WatchmanTimer(86400);
        game().dailyReward_timerToNextDailyReward = 72000;
        // The waits run one after another and add up to 10800 seconds, so the 3-hour case ends
        // exactly as the last one expires and still returns all three spins.
        game().roulette.listTimeToNewrotation = {3600, 3600, 3600};
        game().roulette.numFreeRotat(0);
        DataRegion::Use->timerFBsharing = 259200;
        OnOffLineAutoSave_Mono autoSave(place);
        autoSave.Save();
        // The sharing timer belongs to the region, which has its own record; Save() alone is not
        // enough for the check on it below.
        autoSave.SaveRegion();
        Advance(c.away);
        StartLevel();
        const double away = static_cast<double>(c.away.count());
        EXPECT_EQ(game().tempOfflineSeconds, away);
        EXPECT_EQ(game().limitOfflineSeconds, c.paid);
        EXPECT_EQ(zone(1).coinAccrued, 2 * c.coins) << "watchman doubles the income";
        EXPECT_FLOAT_EQ(game().WatchmanTimer(), static_cast<float>(86400 - away));
        EXPECT_FLOAT_EQ(game().dailyReward_timerToNextDailyReward, static_cast<float>(72000 - away));
        EXPECT_FLOAT_EQ(DataRegion::Use->timerFBsharing, static_cast<float>(259200 - away));
        EXPECT_EQ(game().roulette.numFreeRotat(), 3);
        EXPECT_TRUE(game().roulette.listTimeToNewrotation.empty());
        // The next case must start from defaults; otherwise it would load this one's timers and
        // the coins already accrued.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
}

TEST_F(OfflineTime, ClockSetBackPaysNothingAndWindsNoTimerBack) {
    SetUpMeter(game());
    game().WatchmanTimer(500);
    game().dailyReward_timerToNextDailyReward = 1000;
    game().roulette.listTimeToNewrotation = {600};
    DataRegion::Use->timerFBsharing = 100;
    OnOffLineAutoSave_Mono autoSave(place);
    autoSave.Save();
    autoSave.SaveRegion();
    Advance(-5h);
    StartLevel();
    // The negative difference is kept as it is, and only the paid limit is raised to 0. Code that
    // runs timers down has to handle the sign itself, or subtracting -18000 would lengthen them.
    EXPECT_EQ(game().tempOfflineSeconds, -18000);
    EXPECT_EQ(game().limitOfflineSeconds, 0);
    EXPECT_EQ(zone(1).coinAccrued, 0);
    EXPECT_EQ(game().WatchmanTimer(), 500);
    EXPECT_EQ(game().dailyReward_timerToNextDailyReward, 1000);
    EXPECT_EQ(game().roulette.listTimeToNewrotation, std::vector<float>{600});
    EXPECT_EQ(DataRegion::Use->timerFBsharing, 100);
}

// The clock trick: set the clock back a day, save, set it right. The save keeps the time already
// stored, so setting the clock right pays only the time that really passed.
TEST_F(OfflineTime, ASaveWithTheClockSetBackKeepsTheStoredTime) {
    SetUpMeter(game());
    OnOffLineAutoSave_Mono(place).Save();
    const DeviceTime stored = now;
    Advance(-24h);
    StartLevel();
    OnOffLineAutoSave_Mono setBack(place);
    ASSERT_TRUE(setBack.Save());
    Advance(1h);
    ASSERT_TRUE(setBack.Save()) << "a later save of the same run keeps it too";
    EXPECT_EQ(ReadGameRecord(place)->dateTime, stored);
    // The steps add up to -24h + 1h + 23h + 60s, one minute past the stored time. That pays 60 / 2
    // = 30 coins; had the set-back time been saved, nearly a day would be paid.
    Advance(23h + 60s); // the clock is right again, a minute after the first save
    StartLevel();
    EXPECT_EQ(game().tempOfflineSeconds, 60);
    EXPECT_EQ(zone(1).coinAccrued, 30);
    // A clock that runs on as it should stamps its own time again.
    ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save());
    EXPECT_EQ(ReadGameRecord(place)->dateTime, now);
}

// A save's time at either end of the 64-bit range pays no absence: the one whose difference
// would overflow counts as none, the far future as a clock set back.
TEST_F(OfflineTime, SaveTimeAtTheEndsOfTheRangeIsNoAbsence) {
    using Limits = std::numeric_limits<std::int64_t>;
    for (std::int64_t ms : {Limits::min(), Limits::min() + 1, Limits::max()}) {
        DataSave save;
        save.dateTime = DeviceTime(std::chrono::milliseconds(ms));
        // Subtracting the largest time from now stays in range and is plainly negative.
        // Subtracting either of the two smallest would exceed 64 bits, because now is positive.
        if (ms == Limits::max()) {
            EXPECT_LT(Ut::GetOfflineSeconds(save, now), 0);
        } else {
            EXPECT_EQ(Ut::GetOfflineSeconds(save, now), 0) << ms;
        }
    }
    DataSave save;
    save.dateTime = now - 2h;
    EXPECT_EQ(Ut::GetOfflineSeconds(save, now), 7200);
}

TEST_F(OfflineTime, ZoneWithoutAutoHarvestFinishesAtMostOneCycle) {
    zone(2).onBildingZone = true; // 10-second cycles
    zone(2).curProgressBar = 0.5f;
    zone(3).onBildingZone = true;
    zone(3).coinAccrued = 7; // coins already waiting: earns nothing
    zone(4).onBildingZone = true;
    // 3 of 10 seconds add 0.3 to the 0.5 already there. The hour that follows only fills the bar
    // to 1 and pays one cycle, and it stays there until the coins are collected.
    game().GetTimeProfit(3);
    EXPECT_FLOAT_EQ(zone(2).curProgressBar, 0.8f);
    EXPECT_EQ(zone(2).coinAccrued, 0);
    game().GetTimeProfit(3600);
    EXPECT_EQ(zone(2).curProgressBar, 1.0f);
    EXPECT_EQ(zone(2).coinAccrued,
              DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 2, 0));
    EXPECT_EQ(zone(3).coinAccrued, 7);
    EXPECT_EQ(zone(4).coinAccrued,
              DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 4, 0));
    EXPECT_EQ(zone(5).coinAccrued, 0) << "not bought";
}

TEST_F(OfflineTime, TimeSkipRunsTheWatchmanDownAndPays) {
    SetUpMeter(game());
    game().WatchmanTimer(20000);
    // 20000 - 14400 leaves 5600, so the watchman covers the whole skip and doubles all of its
    // 14400 / 2 = 7200 cycles.
    game().ItemTimeUp(14400);
    EXPECT_EQ(game().WatchmanTimer(), 5600);
    EXPECT_EQ(zone(1).coinAccrued, 2 * 7200);
}

TEST_F(OfflineTime, LimitIsClampedInSinglePrecision) {
    DataSave record;
    EXPECT_EQ(Ut::GetLimitOfflineSeconds(record, -3), 0);
    EXPECT_EQ(Ut::GetLimitOfflineSeconds(record, 1e9), 36000);
    // The expected value is the float nearest to 0.1 widened again, which differs from the double
    // 0.1.
    EXPECT_EQ(Ut::GetLimitOfflineSeconds(record, 0.1), static_cast<double>(0.1f));
    EXPECT_EQ(Ut::GetOfflineSeconds(record, now), 0) << "a record without a time has no absence";
    record.dateTime = now - 90s;
    EXPECT_EQ(Ut::GetOfflineSeconds(record, now), 90);
}

TEST(RouletteAudit, ExpiredTimersGiveTheirSpinsBack) {
    struct Case {
        std::vector<float> queue;
        double away;
        std::vector<float> left;
        int spinsBack;
    };
    // The queue is used up from the front. Of 4500 seconds, 600 and 3600 expire the first two
    // waits, and the last 300 shorten the third to 3300. A wait that is reached exactly counts as
    // expired, and an absence of zero or less changes nothing.
    const Case cases[] = {
        {{600, 3600, 3600}, 4500, {3300}, 2},
        {{600, 3600, 3600}, 0, {600, 3600, 3600}, 0},
        {{600, 3600, 3600}, -100, {600, 3600, 3600}, 0},
        {{600}, 600, {}, 1},
        {{3600, 3600, 3600}, 1e6, {}, 3},
        {{}, 500, {}, 0},
    };
    for (const Case& c : cases) {
        Roulette roulette;
        // A first start holds three spins, so the count is cleared to show only those given back.
        roulette.numFreeRotat(0);
        roulette.listTimeToNewrotation = c.queue;
        StaticRoulette::AuditSaveRoulette(roulette, c.away);
        EXPECT_EQ(roulette.listTimeToNewrotation, c.left) << c.away;
        EXPECT_EQ(roulette.numFreeRotat(), c.spinsBack) << c.away;
    }
}

TEST_F(OfflineTime, FocusMeasuresTheAbsenceOncePerPauseEvenAfterAResumeSave) {
    OnOffLineAutoSave_Mono autoSave(place);
    autoSave.OnApplicationPause(true);
    Advance(2h);
    autoSave.OnApplicationPause(false); // resume first: measured before the resume save
    autoSave.OnApplicationFocus(true);
    EXPECT_EQ(game().tempOfflineSeconds, 7200);
    ASSERT_TRUE(game().tempDataSave);
    // Zero serves as a marker: if the next focus measured again, a different number would replace
    // it.
    game().tempOfflineSeconds = 0;
    Advance(1min);
    autoSave.OnApplicationFocus(true); // focus again without a pause: nothing new to measure
    EXPECT_EQ(game().tempOfflineSeconds, 0);
    autoSave.OnApplicationPause(true);
    Advance(30min);
    autoSave.OnApplicationFocus(true); // focus first
    autoSave.OnApplicationPause(false);
    EXPECT_EQ(game().tempOfflineSeconds, 1800);
}

} // namespace
