#include "tests/services/LevelGame.h"

#include "core/EntityObjects.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "services/ads/MonoAdsOverlay.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kWelcomeBack = "monoBannerInputGame";

class WelcomeBack : public LevelGame {
protected:
    // Play after the tutorial, with the given zones bought and holding waiting coins.
    void Prepare(std::initializer_list<std::pair<int, int>> boughtWithCoins) {
        data().trainingOff = true;
        data().popUpLikeOn = true;
        data().limitOfflineSeconds = 0; // what the level's loading paid as an absence
        for (auto [z, coins] : boughtWithCoins) {
            zone(z).onBildingZone = true;
            zone(z).coinAccrued = coins;
        }
        Run(0.5);
    }
    BigInteger Income(int z) {
        return DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, z,
                                                                   DataRegion::Use->iRegion);
    }
    float Speed(int z) { return DataConstants::GetSpeedProductionZone(*DataGame::Use, z, DataRegion::Use->iRegion); }

    // The welcome-back banner once it has grown, or null.
    engine::SceneObject* GrownBanner() {
        engine::SceneObject* b = Shown(kWelcomeBack);
        return b && b->localScale == engine::Vec2{1, 1} ? b : nullptr;
    }
    // The buttons are bound by the growth's callback, a frame after the growth.
    void PressButton(int index) {
        Run(0.05);
        GrownBanner()->script<MonoButton>()->NoSignals(size_t(index))->OnButtonLegat();
    }

    // With TT_SCREENSHOT_DIR set, the frame is kept there for looking at.
    void KeepScreenshot(const std::string& name) {
        if (const char* folder = std::getenv("TT_SCREENSHOT_DIR")) Screenshot(std::string(folder) + "/" + name);
    }
};

// The pay-out is capped at ten hours while the timers run down by the whole absence: a zone with
// automatic harvest earns every whole cycle of the paid time, one without it finishes only the
// cycle it was in.
TEST_F(WelcomeBack, AbsencePaysAtMostTenHoursWhileTimersRunTheWholeTime) {
    struct Case {
        double away, paid;
    };
    for (Case c : {Case{3 * 3600, 10800}, Case{12 * 3600, 36000}}) {
        SCOPED_TRACE(c.away);
        StartLevel();
        Prepare({{1, 0}, {2, 0}});
        zone(1).onAutoHarvest = true;
        data().WatchmanTimer(86400);
        data().dailyReward_timerToNextDailyReward = 72000;
        zone(2).curProgressBar = 0;
        const BigInteger before = zone(1).coinAccrued;
        game->away(c.away);
        ASSERT_TRUE(RunUntil([&] { return data().limitOfflineSeconds != 0; }, 1));
        Frame();
        EXPECT_DOUBLE_EQ(data().limitOfflineSeconds, c.paid);
        const BigInteger cycles = BigIntegerFromDouble(double(Speed(1)) * c.paid);
        const BigInteger earned = zone(1).coinAccrued - before;
        // The live production of the few frames around the return adds at most a cycle.
        EXPECT_GE(earned, Income(1) * cycles);
        EXPECT_LE(earned, Income(1) * (cycles + 1));
        EXPECT_EQ(zone(2).coinAccrued, Income(2)) << "one cycle, however long the absence";
        EXPECT_NEAR(data().WatchmanTimer(), 86400 - c.away, 2);
        EXPECT_NEAR(data().dailyReward_timerToNextDailyReward, 72000 - c.away, 2);
        TearDown();
    }
}

// Nine minutes away pay out quietly; ten minutes greet the player with what the absence earned
// (nothing here: no zone works non-stop, and a zone with coins waiting does not produce) apart
// from the money that was already waiting in the bought zones (an unbought zone's coins do not
// count).
TEST_F(WelcomeBack, BannerFromTenMinutesAwayWithTheWaitingMoney) {
    for (double away : {540.0, 600.0}) {
        SCOPED_TRACE(away);
        StartLevel();
        Prepare({{1, 1000}, {2, 2500}});
        zone(4).coinAccrued = 700;
        game->away(away);
        const bool shown = RunUntil([&] { return GrownBanner() != nullptr; }, 1.5);
        EXPECT_EQ(shown, away >= 600);
        if (shown) {
            engine::SceneObject* banner = GrownBanner();
            Run(1.2);
            EXPECT_EQ(banner->find("DescriptionSmall0")->text->text, DataValueUtils::BigIntToString(BigInteger(0)));
            const engine::SceneObject* waiting = banner->find("Waiting");
            EXPECT_TRUE(waiting->text->enabled);
            EXPECT_NE(waiting->text->text.find(DataValueUtils::BigIntToString(BigInteger(3500))), std::string::npos)
                << waiting->text->text;
            EXPECT_EQ(ID::keyStateGame, 210);
            EXPECT_FALSE(EntityObjects::Object(ID::entityController)->activeSelf()) << "taps kept off the city";
            EXPECT_FALSE(banner->find("Child2")->activeSelf());
            EXPECT_TRUE(banner->find("Child5")->activeSelf());
            KeepScreenshot("welcome-back.png");
            PressButton(1);
            ASSERT_TRUE(RunUntil([&] { return Shown(kWelcomeBack) == nullptr; }, 1));
            Run(0.1);
            EXPECT_EQ(zone(1).coinAccrued, 1000) << "taken as it is, left in the building";
            EXPECT_NE(ID::keyStateGame, 210);
            EXPECT_TRUE(EntityObjects::Object(ID::entityController)->activeSelf());
        }
        TearDown();
    }
}

// The advert doubles every bought zone's waiting coins, not the balance, and only when watched;
// without an advert the no-connection banner shows and nothing changes.
TEST_F(WelcomeBack, AdvertDoublesTheWaitingCoinsOnlyWhenWatched) {
    struct Case {
        AdViewerOutcome outcome;
        int factor;
    };
    for (Case c :
         {Case{AdViewerOutcome::Watched, 2}, Case{AdViewerOutcome::Closed, 1}, Case{AdViewerOutcome::Unavailable, 1}}) {
        SCOPED_TRACE(int(c.outcome));
        StartLevel(c.outcome);
        Run(2.5); // the networks load
        Prepare({{1, 1000}, {2, 2000}, {3, 3000}});
        zone(4).coinAccrued = 500;
        const BigInteger money = data().curMoney;
        game->away(600);
        ASSERT_TRUE(RunUntil([&] { return GrownBanner() != nullptr; }, 1.5));
        PressButton(0);
        if (c.outcome == AdViewerOutcome::Unavailable) {
            EXPECT_TRUE(RunUntil([&] { return Shown("monoBannerInternetError") != nullptr; }, 1));
            EXPECT_EQ(Shown(MonoAdsOverlay::kPrefab), nullptr);
        } else {
            ASSERT_TRUE(RunUntil([&] { return Shown(MonoAdsOverlay::kPrefab) != nullptr; }, 1));
            Run(2);
            if (c.outcome == AdViewerOutcome::Watched) KeepScreenshot("advert-overlay.png");
        }
        Run(7);
        EXPECT_EQ(zone(1).coinAccrued, 1000 * c.factor);
        EXPECT_EQ(zone(2).coinAccrued, 2000 * c.factor);
        EXPECT_EQ(zone(3).coinAccrued, 3000 * c.factor);
        EXPECT_EQ(zone(4).coinAccrued, 500) << "not bought";
        EXPECT_EQ(data().curMoney, money);
        EXPECT_EQ(Shown(MonoAdsOverlay::kPrefab), nullptr);
        TearDown();
    }
}

} // namespace
