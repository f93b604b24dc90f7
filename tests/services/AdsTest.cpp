#include "tests/services/LevelGame.h"

#include "core/Chief.h"
#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "platform/ecs/World.h"
#include "platform/localization/DeviceLanguage.h"
#include "services/ads/ADS_myTarget.h"
#include "services/ads/IronSourceADS.h"
#include "services/ads/MonoAdsOverlay.h"
#include "services/offline/OnOffLine_Actor.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include <fstream>

namespace {

class Ads : public LevelGame {
protected:
    OnOffLine_Actor& offline() { return *ID::actorOnOffLine_Ads; }
    IronSourceADS& iron() { return *game->scene().findByName("IronSourceADS")->script<IronSourceADS>(); }
    ADS_myTarget& myTarget() { return *game->scene().findByName("ADS_myTarget")->script<ADS_myTarget>(); }
    MonoAdsOverlay* Overlay() {
        engine::SceneObject* o = Shown(MonoAdsOverlay::kPrefab);
        return o ? o->script<MonoAdsOverlay>() : nullptr;
    }
    void AskForAdvert(std::function<void()> reward) {
        UtilsProcessor::EnableBeh(offline().entity(), TypeEnumAI::ADSChief_AI_ShowRewardedAd, ecs::kNoEntity,
                                  std::move(reward));
    }
    // The overlay's countdown text, "" without an overlay.
    std::string Countdown() {
        engine::SceneObject* o = Shown(MonoAdsOverlay::kPrefab);
        return o ? o->find("Countdown/Seconds")->text->text : std::string();
    }
};

// The provider on its own: ready after its load delay, then an advert with a visible countdown
// that counts as watched at its end; reset clears both flags, and it loads again.
TEST_F(Ads, ProviderShowsACountdownAdvertAndResetClearsItsFlags) {
    StartLevel(AdViewerOutcome::Watched);
    ASSERT_TRUE(RunUntil([&] { return iron().AdIsReady(); }, 3));
    EXPECT_EQ(iron().AdShow(), &iron());
    Frame();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Countdown(), "5");
    Run(2.5);
    EXPECT_EQ(Countdown(), "3");
    EXPECT_FALSE(iron().ShowFinished());
    ASSERT_TRUE(RunUntil([&] { return iron().ShowFinished(); }, 3));
    EXPECT_FALSE(iron().ShowFailed()) << "the reward comes before the close";
    ASSERT_TRUE(RunUntil([&] { return Overlay() == nullptr; }, 2));
    EXPECT_TRUE(iron().ShowFailed());
    iron().AdReset();
    EXPECT_FALSE(iron().ShowFinished());
    EXPECT_FALSE(iron().ShowFailed());
    EXPECT_TRUE(RunUntil([&] { return iron().AdIsReady(); }, 3));
}

// The close control ends the advert early: failed, never finished.
TEST_F(Ads, CloseControlEndsTheAdvertWithoutReward) {
    StartLevel(AdViewerOutcome::Player);
    ASSERT_TRUE(RunUntil([&] { return iron().AdIsReady(); }, 3));
    iron().AdShow();
    Run(1);
    engine::SceneObject* close = Shown(MonoAdsOverlay::kPrefab)->find("Close");
    ASSERT_TRUE(close && close->button);
    EXPECT_TRUE(close->button->click());
    EXPECT_TRUE(iron().ShowFailed());
    Run(6);
    EXPECT_FALSE(iron().ShowFinished());
    EXPECT_EQ(Overlay(), nullptr);
}

// The offline entity runs the reward only for an advert watched to the end; a closed one sends
// play back to 211 without it, and an unavailable one shows the no-connection banner instead and
// drops the reward for good.
TEST_F(Ads, RewardRunsOnlyWhenWatchedToTheEnd) {
    struct Case {
        AdViewerOutcome outcome;
        int rewards;
        bool internetError;
    };
    for (Case c : {Case{AdViewerOutcome::Watched, 1, false}, Case{AdViewerOutcome::Closed, 0, false},
                   Case{AdViewerOutcome::Unavailable, 0, true}}) {
        SCOPED_TRACE(int(c.outcome));
        StartLevel(c.outcome);
        Run(3);
        int rewards = 0;
        UtilityChief::ChangeStateGame(210);
        AskForAdvert([&] { ++rewards; });
        Run(c.internetError ? 1 : 9);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(Shown("monoBannerInternetError") != nullptr, c.internetError);
        EXPECT_EQ(offline().tempADS, nullptr);
        if (c.internetError) {
            EXPECT_EQ(Overlay(), nullptr);
            Shown("monoBannerInternetError")->find("Close")->script<MonoUIButtonNoSignals>()->legat({}, {});
            Run(1);
            EXPECT_EQ(Shown("monoBannerInternetError"), nullptr);
            EXPECT_FALSE(GameWorld().get<ComponentAI>(offline().entity())->callbackIsLoaded);
        }
        if (c.rewards == 0) {
            EXPECT_NE(ID::keyStateGame, 210) << "play resumed";
        }
        TearDown();
    }
}

// Three adverts in one session through each provider: watched, closed early, watched. Every
// show starts from clean flags, so the late close of a watched advert neither ends the next one
// at once nor lets a later one pay without being watched.
TEST_F(Ads, ThreeAdvertsInASessionPayOnlyTheWatchedOnes) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second network" : "first network");
        StartLevel(AdViewerOutcome::Player, second ? "Russian" : "English");
        offline().dices[0].chance = second ? 0 : 100;
        offline().dices[1].chance = second ? 100 : 0;
        Iads* provider = second ? static_cast<Iads*>(&myTarget()) : static_cast<Iads*>(&iron());
        int rewards = 0;
        for (bool watched : {true, false, true}) {
            SCOPED_TRACE(watched ? "watched" : "closed early");
            ASSERT_TRUE(RunUntil([&] { return provider->AdIsReady(); }, 6));
            UtilityChief::ChangeStateGame(210);
            const int before = rewards;
            AskForAdvert([&] { ++rewards; });
            Run(0.5);
            ASSERT_NE(Overlay(), nullptr);
            EXPECT_EQ(offline().tempADS, provider) << "the advert is still on show";
            EXPECT_EQ(rewards, before);
            if (!watched) Shown(MonoAdsOverlay::kPrefab)->find("Close")->button->click();
            ASSERT_TRUE(RunUntil([&] { return !Overlay() && !offline().tempADS; }, 8));
            EXPECT_EQ(rewards, before + (watched ? 1 : 0));
            if (!watched) {
                EXPECT_EQ(Chief::Use->keyStateGame, 211) << "play resumed";
            }
        }
        TearDown();
    }
}

// Outside Russian the second network is never set up and the first provider fills both slots.
TEST_F(Ads, SecondNetworkOnlyInRussian) {
    for (std::string_view language : loc::kDeviceLanguages) {
        if (language == loc::kRussian) continue;
        SCOPED_TRACE(language);
        game.reset();
        StartLevel(AdViewerOutcome::Watched, std::string(language));
        Run(5);
        EXPECT_EQ(myTarget().interstitial(), nullptr);
        EXPECT_FALSE(myTarget().loading());
        EXPECT_EQ(offline().ads_myTarget, offline().ironSourceADS);
    }
}

// In Russian the second network keeps an advert loaded; with only it ready, the first die still
// gets the second provider's advert.
TEST_F(Ads, InRussianTheReadyProviderServesWhicheverDieIsDrawn) {
    StartLevel(AdViewerOutcome::Watched, "Russian");
    EXPECT_EQ(offline().ads_myTarget, static_cast<Iads*>(&myTarget()));
    ASSERT_TRUE(RunUntil([&] { return myTarget().AdIsReady() && iron().AdIsReady(); }, 4));
    // Take the first provider's advert away: it loads again only after its show.
    iron().AdShow();
    Shown(MonoAdsOverlay::kPrefab)->find("Close")->button->click();
    iron().AdReset();
    ASSERT_FALSE(iron().AdIsReady());
    offline().dices[0].chance = 100;
    offline().dices[1].chance = 0;
    AskForAdvert([] {});
    Run(0.2);
    EXPECT_EQ(offline().nextDice, &offline().dices[0]);
    EXPECT_EQ(offline().tempADS, static_cast<Iads*>(&myTarget()));
    EXPECT_NE(Overlay(), nullptr);
}

// The weights come from the remote terms at each refresh; a term that is not a whole number
// leaves its weight as it was.
TEST_F(Ads, DiceTakeTheirWeightsFromTheRemoteTerms) {
    StartLevel();
    EXPECT_FLOAT_EQ(offline().dices[0].chance, 80);
    EXPECT_FLOAT_EQ(offline().dices[1].chance, 20);
    const std::filesystem::path remote = dir / "remote_terms.json";
    std::ofstream(remote) << R"({"chance_Ad_IronSource": "30", "chance_Ad_MyTarget": "lots"})";
    GameLocalization().setRemoteSource({remote});
    GameLocalization().pollRemote();
    EXPECT_FLOAT_EQ(offline().dices[0].chance, 30);
    EXPECT_FLOAT_EQ(offline().dices[1].chance, 20);
    GameLocalization().setRemoteSource({});
}

} // namespace
