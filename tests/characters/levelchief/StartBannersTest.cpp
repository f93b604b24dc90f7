#include "tests/services/LevelGame.h"

#include "core/Chief.h"
#include "core/Tag.h"
#include "economy/DataValueUtils.h"
#include "services/ads/MonoAdsOverlay.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

namespace {

constexpr const char* kRating = "monoBannerPopUpLikeOn";
constexpr const char* kWelcomeBack = "monoBannerInputGame";

// A start that brings both the rating pop-up (zone 4 bought after the tutorial, never rated) and
// the welcome-back banner (an hour away).
class StartBanners : public LevelGame {
protected:
    void SetUp() override {
        StartLevel(AdViewerOutcome::Watched);
        data().trainingOff = true;
        data().popUpLikeOn = false;
        for (int z : {1, 4}) zone(z).onBildingZone = true;
        zone(1).coinAccrued = 1000;
        zone(4).coinAccrued = 4000;
        ASSERT_TRUE(game->save());
        Restart("2026-03-01T09:30:00");
    }

    engine::SceneObject* Grown(const char* name) {
        engine::SceneObject* b = Shown(name);
        return b && b->localScale == engine::Vec2{1, 1} ? b : nullptr;
    }
    // Frames until `done`, at most `seconds`; counts the frames in which a banner was open while
    // play went on under it.
    template <class F>
    bool RunHeld(F done, double seconds) {
        return RunUntil(
            [&] {
                if ((Shown(kRating) || Shown(kWelcomeBack)) && Chief::Use->keyStateGame != Tag::GlobalState_OffAllBeh)
                    ++playUnderABanner;
                return done();
            },
            seconds);
    }
    // The buttons are bound a frame after the growth.
    void Press(const char* banner, int button) {
        Run(0.05);
        Grown(banner)->script<MonoButton>()->NoSignals(std::size_t(button))->OnButtonLegat();
    }

    int playUnderABanner = 0;
};

// One after the other, play held (210) while either is open, and the waiting coins doubled once
// for the watched advert; neither comes back.
TEST_F(StartBanners, RatingThenWelcomeBackWithPlayHeldWhileEitherIsOpen) {
    ASSERT_TRUE(RunHeld([&] { return Grown(kRating) != nullptr; }, 15));
    EXPECT_EQ(Shown(kWelcomeBack), nullptr);
    Press(kRating, 0);
    ASSERT_TRUE(RunHeld([&] { return Grown(kWelcomeBack) != nullptr; }, 3));
    EXPECT_EQ(Shown(kRating), nullptr);
    const std::string waiting = DataValueUtils::BigIntToString(BigInteger(5000));
    EXPECT_NE(Grown(kWelcomeBack)->find("Waiting")->text->text.find(waiting), std::string::npos)
        << "the coins that were waiting before the absence";
    Press(kWelcomeBack, 0);
    ASSERT_TRUE(RunHeld([&] { return Shown(MonoAdsOverlay::kPrefab) != nullptr; }, 2));
    ASSERT_TRUE(RunHeld([&] { return Shown(MonoAdsOverlay::kPrefab) == nullptr; }, 8));
    EXPECT_EQ(playUnderABanner, 0);
    EXPECT_EQ(zone(1).coinAccrued, 2000);
    EXPECT_EQ(zone(4).coinAccrued, 8000);
    Run(3);
    EXPECT_EQ(Shown(kRating), nullptr);
    EXPECT_EQ(Shown(kWelcomeBack), nullptr);
    EXPECT_NE(Chief::Use->keyStateGame, Tag::GlobalState_OffAllBeh) << "play resumed";
    EXPECT_EQ(zone(1).coinAccrued, 2000);
}

} // namespace
