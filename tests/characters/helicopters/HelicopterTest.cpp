#include "tests/services/LevelGame.h"

#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataRegion.h"
#include "services/ads/MonoAdsOverlay.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kHelicopter = "Model Helicopter";
constexpr const char* kBanner = "Model BannerUniversal";

class Helicopter : public LevelGame {
protected:
    // Normal play after the tutorial with zone 1 bought.
    void Play(AdViewerOutcome ads = AdViewerOutcome::Watched, const std::string& language = "English") {
        StartLevel(ads, language);
        data().trainingOff = true;
        data().popUpLikeOn = true;
        zone(1).onBildingZone = true;
        UtilityChief::ChangeStateGame(Tag::GlobalState_None);
        Run(0.5);
    }
    engine::SceneObject* Heli() { return Shown(kHelicopter); }
    // With TT_SCREENSHOT_DIR set, the frame is kept there for looking at.
    void KeepScreenshot(const std::string& name) {
        if (const char* folder = std::getenv("TT_SCREENSHOT_DIR")) Screenshot(std::string(folder) + "/" + name);
    }
    // The view point of an object's centre, as a finger would touch it.
    static engine::Vec2 View(const engine::SceneObject& o) { return {o.position().x / 720, o.position().y / 1280}; }
    // A finger that touches `view` and lifts a few frames later, through the window's pointer path.
    void Tap(engine::Vec2 view) {
        game->pointer().FeedAtView(present::TouchPhase::Began, view.x, view.y);
        Frame();
        for (int i = 0; i < 3; ++i) {
            game->pointer().FeedAtView(present::TouchPhase::Stationary, view.x, view.y);
            Frame();
        }
        game->pointer().FeedAtView(present::TouchPhase::Ended, view.x, view.y);
        Frame();
        game->pointer().Clear();
    }
    engine::SceneObject* GrownBanner() {
        engine::SceneObject* b = Shown(kBanner);
        return b && b->localScale == engine::Vec2{1, 1} ? b : nullptr;
    }
    // Holds the helicopter still at a world point, as if it hovered there.
    void Hover(engine::Vec2 at) {
        engine::SceneObject* h = Heli();
        h->setPosition(at);
        h->rigidBody->velocity = {};
        Run(0.1);
    }
};

// A helicopter comes within the inner 80 % of the view, never more than one; tapped, it offers
// 900 s of production: a watched advert pays the income of every cycle of that time at once and
// takes 900 s off the watchman's duty. A closed advert, or none, pays nothing.
TEST_F(Helicopter, AWatchedAdvertPaysAQuarterHourOfProductionAndShortensTheDuty) {
    struct Case {
        AdViewerOutcome ads;
        const char* language;
    };
    for (Case c : {Case{AdViewerOutcome::Watched, "English"}, Case{AdViewerOutcome::Closed, "Russian"}}) {
        SCOPED_TRACE(c.language);
        const AdViewerOutcome ads = c.ads;
        const std::string name = std::string("helicopter-") + c.language;
        Play(ads, c.language);
        zone(1).onAutoHarvest = true; // every cycle of the skipped time is paid
        zone(1).levelZone = 20;       // an income whose doubling shows
        data().WatchmanTimer(5000);
        ASSERT_TRUE(RunUntil([&] { return Heli() != nullptr; }, 150)) << "no helicopter";
        const engine::Vec2 at = View(*Heli());
        EXPECT_GE(at.x, 0.1f - 0.02f);
        EXPECT_LE(at.x, 0.9f + 0.02f);
        EXPECT_GE(at.y, 0.1f - 0.02f);
        EXPECT_LE(at.y, 0.9f + 0.02f);
        Run(1.5);
        KeepScreenshot(name + "-flying.png");
        int count = 0;
        game->scene().forEach([&](engine::SceneObject& o) { count += o.name == kHelicopter; }, true);
        EXPECT_EQ(count, 1);

        Tap(View(*Heli()));
        ASSERT_TRUE(RunUntil([&] { return GrownBanner() != nullptr; }, 1)) << "no offer";
        EXPECT_EQ(Heli(), nullptr) << "a window sends it away";
        EXPECT_TRUE(GrownBanner()->find("Header1")->text->enabled);
        EXPECT_EQ(GrownBanner()->find("Header1")->text->text,
                  c.language == std::string("Russian") ? "Груз с вертолёта" : "Air drop");
        KeepScreenshot(name + "-offer.png");
        Run(0.05);
        const BigInteger before = zone(1).coinAccrued;
        const float duty = data().WatchmanTimer();
        Tap(View(*GrownBanner()->find("Ok")));
        ASSERT_TRUE(RunUntil([&] { return Shown(MonoAdsOverlay::kPrefab) != nullptr; }, 1.5));
        ASSERT_TRUE(RunUntil([&] { return Shown(MonoAdsOverlay::kPrefab) == nullptr; }, 40));
        Run(0.5);
        KeepScreenshot(name + "-after.png");
        const float waited = duty - data().WatchmanTimer();
        if (ads == AdViewerOutcome::Watched) {
            // On duty, as he still is, every cycle pays twice; the seconds of the advert add a few.
            const BigInteger income = DataConstants::GetProductionMoneyToThisLevelBilding(
                *DataGame::Use, *DataRegion::Use, 1, DataRegion::Use->iRegion);
            const BigInteger cycles =
                BigIntegerFromDouble(double(DataConstants::GetSpeedProductionZone(*DataGame::Use, 1, 0)) * 900);
            EXPECT_GE(zone(1).coinAccrued - before, income * cycles);
            EXPECT_LE(zone(1).coinAccrued - before, income * (cycles + 40));
            EXPECT_GT(waited, 900);
            EXPECT_LT(waited, 930);
        } else {
            EXPECT_LT(waited, 30) << "only the time that passed";
        }
        EXPECT_EQ(Shown(kBanner), nullptr);
        EXPECT_EQ(ID::keyStateGame, 203);
        TearDown();
    }
}

// While a window is open no helicopter is made, however long it stays open.
TEST_F(Helicopter, NoneAppearsWhileAWindowIsOpen) {
    Play();
    UtilityChief::ChangeStateGame(Tag::GlobalState_OffAllBeh);
    for (double t = 0; t < 200; t += kDt) {
        Frame();
        ASSERT_EQ(Heli(), nullptr) << "at " << t << " s";
    }
}

// A helicopter hovering over the level-up button makes it inert: a tap there does nothing. Once it
// has passed, the button answers again.
TEST_F(Helicopter, OverAMenuButtonItMakesItInertUntilItHasPassed) {
    Play();
    ASSERT_TRUE(RunUntil([&] { return Heli() != nullptr; }, 150)) << "no helicopter";
    engine::SceneObject* button = Shown("ButtonLevelZoneUp");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([&] { return button->button->interactable; }, 2)) << "the button shows in 203";
    // Over the button's top edge: the finger on the button's centre misses the helicopter itself.
    Hover(button->position() + engine::Vec2{0, 110});
    EXPECT_FALSE(button->button->enabled);
    Tap(View(*button));
    Run(0.5);
    EXPECT_NE(ID::keyStateGame, Tag::GlobalState_OnUpgradeBilding);
    EXPECT_TRUE(button->button->interactable) << "its own state is kept";

    if (Heli()) Hover({360, 900});
    EXPECT_TRUE(button->button->enabled);
    Tap(View(*button));
    EXPECT_TRUE(RunUntil([&] { return ID::keyStateGame == Tag::GlobalState_OnUpgradeBilding; }, 1));
}

} // namespace
