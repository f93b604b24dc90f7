#include "tests/services/LevelGame.h"

#include "economy/DataConstants.h"
#include "economy/DataRegion.h"
#include "economy/OnOffLineAutoSave_Mono.h"

namespace {

// Every absence is paid once, whenever it comes: the watchman's timer and the region's sharing
// timer run down by all of it, and a zone harvesting by itself earns all its cycles.
class OfflineReturn : public LevelGame {
protected:
    static constexpr float kTimer = 86400;

    // Zone 1 bought and harvesting by itself after the tutorial, full timers; saved.
    void PrepareAndSave() {
        data().trainingOff = true;
        data().popUpLikeOn = true;
        zone(1).onBildingZone = true;
        zone(1).onAutoHarvest = true;
        zone(1).coinAccrued = 0;
        data().WatchmanTimer(kTimer);
        DataRegion::Use->timerFBsharing = kTimer;
        ASSERT_TRUE(game->save());
        ASSERT_TRUE(ID::monoAutoSave->Save());
    }
    // The paid seconds, read from zone 1's coins (whole cycles: within a cycle of the truth).
    double PaidSeconds() {
        const double income =
            DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 1, 0).get_d();
        return zone(1).coinAccrued.get_d() / income / DataConstants::GetSpeedProductionZone(*DataGame::Use, 1, 0);
    }
    // Within `slack` seconds of device time that ran while the game started.
    void ExpectAbsence(double seconds, double slack) {
        const double cycle = 1 / DataConstants::GetSpeedProductionZone(*DataGame::Use, 1, 0);
        EXPECT_NEAR(PaidSeconds(), seconds, cycle + slack);
        EXPECT_NEAR(data().WatchmanTimer(), kTimer - seconds, slack);
        EXPECT_NEAR(DataRegion::Use->timerFBsharing, kTimer - seconds, slack);
    }
};

// A pause in the loading screen, after the start-up load has paid the time since the save: both
// are paid, and the welcome-back greets the player.
TEST_F(OfflineReturn, AnAbsenceOnTheLoadingScreenIsPaidWithTheOneBeforeTheStart) {
    StartLevel();
    PrepareAndSave();
    const double saved = game->time();
    Restart("2026-03-01T09:30:00"); // an hour after the first start
    ASSERT_TRUE(RunUntil([&] { return DataGame::Use && game->scene().index() == 1; }, 3));
    ASSERT_FALSE(ProcessorAI::onWorkStarter) << "still loading";
    game->away(1800);
    ASSERT_TRUE(RunUntil([&] { return ProcessorAI::onWorkStarter; }, 10));
    Run(0.1);
    ExpectAbsence(3600 - saved + 1800, 3);
    EXPECT_TRUE(RunUntil([&] { return Shown("monoBannerInputGame") != nullptr; }, 1)) << "welcome back";
}

// Two pauses with no frame between: the first absence is not overwritten by the second.
TEST_F(OfflineReturn, TwoPausesWithNoFrameBetweenPayBothAbsences) {
    StartLevel();
    PrepareAndSave();
    game->away(1000);
    game->away(2000);
    Run(0.1);
    ExpectAbsence(3000, 1);
}

} // namespace
