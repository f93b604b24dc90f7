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
    for (Case c : {Case{3h, 10800, 5400}, Case{12h, 36000, 18000}}) {
        StartLevel();
        SetUpMeter(game());
        game().WatchmanTimer(86400);
        game().dailyReward_timerToNextDailyReward = 72000;
        game().roulette.listTimeToNewrotation = {3600, 3600, 3600};
        game().roulette.numFreeRotat(0);
        DataRegion::Use->timerFBsharing = 259200;
        OnOffLineAutoSave_Mono autoSave(place);
        autoSave.Save();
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
    Advance(-5h);
    StartLevel();
    EXPECT_EQ(game().tempOfflineSeconds, 0);
    EXPECT_EQ(game().limitOfflineSeconds, 0);
    EXPECT_EQ(zone(1).coinAccrued, 0);
    EXPECT_EQ(game().WatchmanTimer(), 500);
    EXPECT_EQ(game().dailyReward_timerToNextDailyReward, 1000);
    EXPECT_EQ(game().roulette.listTimeToNewrotation, std::vector<float>{600});
    EXPECT_EQ(DataRegion::Use->timerFBsharing, 100);
}

// What each way of moving the clocks between a save and the next start pays: on the same start of
// the device the boot-time clock's difference, whatever the wall clock did; after a restart the
// wall clock's, never negative. The tricks: the clock moved forward before a start, set back for a
// save and set right, a stamp from far ahead.
TEST_F(OfflineTime, AnAbsenceIsTheBootClocksOnTheSameBootAndTheWallClocksAfterARestart) {
    std::string bootId = "boot-1";
    std::int64_t bootMs = 5'000'000;
    place.bootClock = [&] { return BootStamp{bootId, bootMs}; };
    struct Case {
        const char* name;
        std::chrono::seconds wall; // the wall clock's move between the save and the start
        std::chrono::seconds real; // the time that really passed (the boot-time clock's move)
        bool restart;
        double paid;
    };
    const Case cases[] = {
        {"plain absence", 2h, 2h, false, 7200},
        {"clock moved ten hours forward", 10h + 60s, 60s, false, 60},
        {"clock set back a day", -24h, 60s, false, 60},
        {"honest correction backwards", -1h, 3h, false, 10800},
        {"time zone or daylight saving (the instant stays)", 60s, 60s, false, 60},
        {"restart, plain absence", 3h, 0s, true, 10800},
        {"restart with the clock set back", -5h, 0s, true, 0},
        {"restart after a day (capped)", 24h, 0s, true, Ut::constSecondsMax},
    };
    for (const Case& c : cases) {
        StartLevel();
        SetUpMeter(game());
        ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save()) << c.name;
        Advance(c.wall);
        bootMs += std::chrono::milliseconds(c.real).count();
        if (c.restart) {
            bootId += "+";
            bootMs = 1000;
        }
        StartLevel();
        EXPECT_EQ(game().limitOfflineSeconds, c.paid) << c.name;
        EXPECT_EQ(DataRegion::Use->tempOfflineSeconds, game().tempOfflineSeconds) << "one absence for every timer";
    }
    // Five starts each with the clock ten hours on, on the same boot a minute apart, pay five minutes.
    StartLevel();
    SetUpMeter(game());
    double paid = 0;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save());
        Advance(10h);
        bootMs += 60'000;
        StartLevel();
        paid += game().limitOfflineSeconds;
    }
    EXPECT_EQ(paid, 300);
}

// A stamp from far ahead (a clock set to 9999, or a damaged time) is taken as now: that start pays
// nothing, and the next save's own time measures the next absence.
TEST_F(OfflineTime, AStampFromFarAheadIsTakenAsNow) {
    SetUpMeter(game());
    DataSave record = game().MakeSave(now + std::chrono::hours(24 * 365 * 7000));
    ASSERT_TRUE(WriteGameRecord(place, record));
    StartLevel();
    EXPECT_EQ(game().tempOfflineSeconds, 0);
    ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save());
    EXPECT_EQ(ReadGameRecord(place)->dateTime, now);
    Advance(90s);
    StartLevel();
    EXPECT_EQ(game().tempOfflineSeconds, 90);
}

// A save's time at either end of the 64-bit range pays no absence: the one whose difference
// would overflow counts as none, the far future as a clock set back.
TEST_F(OfflineTime, SaveTimeAtTheEndsOfTheRangeIsNoAbsence) {
    using Limits = std::numeric_limits<std::int64_t>;
    for (std::int64_t ms : {Limits::min(), Limits::min() + 1, Limits::max()}) {
        DataSave save;
        save.dateTime = DeviceTime(std::chrono::milliseconds(ms));
        EXPECT_EQ(Ut::GetOfflineSeconds(save, now, std::nullopt), 0) << ms;
    }
    DataSave save;
    save.dateTime = now - 2h;
    EXPECT_EQ(Ut::GetOfflineSeconds(save, now, std::nullopt), 7200);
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
    EXPECT_EQ(Ut::GetLimitOfflineSeconds(record, 0.1), static_cast<double>(0.1f));
    EXPECT_EQ(Ut::GetOfflineSeconds(record, now, std::nullopt), 0) << "a record without a time has no absence";
    record.dateTime = now - 90s;
    EXPECT_EQ(Ut::GetOfflineSeconds(record, now, std::nullopt), 90);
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
