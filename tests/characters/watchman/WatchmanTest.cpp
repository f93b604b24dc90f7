#include "tests/characters/ScriptedGame.h"
#include "tests/services/LevelGame.h"

#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataRegion.h"

#include <cstdlib>
#include <map>

namespace {

using app::AdsOutcome;

class Watchman : public ScriptedGame {
protected:
    // After the tutorial, zone 1 bought at a level whose income shows its doubling, nothing
    // waiting in it; `duty` seconds of the watchman's duty left.
    void PrepareCity(float duty = 0) {
        Prepare([duty](DataGame& game) {
            game.trainingOff = true;
            game.popUpLikeOn = true;
            ParamsZoneBuilding& zone = game.zoneBuildingDict.at(1);
            zone.onBildingZone = true;
            zone.levelZone = 20;
            zone.coinAccrued = 0;
            game.WatchmanTimer(duty);
        });
    }
    // With TT_SCREENSHOT_DIR set, a script line that keeps the frame there for looking at.
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("TT_SCREENSHOT_DIR");
        return folder ? "shot " + std::string(folder) + "/" + name + "\n" : "";
    }
    static nlohmann::json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// Tapped, he offers his duty; a watched advert puts him on duty: the countdown replaces his tablet
// and a cycle of zone 1 pays twice what it pays without him. An advert closed early, or none to
// show, starts no duty.
TEST_F(Watchman, DutyOnlyForAWatchedAdvertAndItDoublesAZonesIncome) {
    PrepareCity();
    const std::filesystem::path offerFile = dir / "offer.json";
    const nlohmann::json layout = Play("wait 9\ndump " + offerFile.string() + "\n");
    const std::string watchman = At(layout, "Watchman"), building = At(layout, "Building_1");
    EXPECT_EQ(watchman.substr(0, 8) + watchman.substr(watchman.find(' '), 5), "0.150000 0.16")
        << "where the tutorial's cursor points";
    PrepareCity();
    Play("wait 9\ntap " + watchman + "\nwait 0.6\ndump " + offerFile.string() + "\n");
    const nlohmann::json offer = Read(offerFile);
    EXPECT_EQ(offer["keyStateGame"], Tag::GlobalState_OffAllBeh);
    EXPECT_EQ(Text(offer, "Model BannerUniversal/Header0"), "The Watchman");
    EXPECT_TRUE(Visible(offer, "Model BannerUniversal/Label0"));
    EXPECT_TRUE(Visible(offer, "Model BannerUniversal/DescriptionSmall0"));
    EXPECT_FALSE(Visible(offer, "Model BannerUniversal/Preview")) << "his offer skips no time";
    EXPECT_FALSE(Visible(offer, "Model BannerUniversal/Label1"));
    const std::string ok = At(offer, "Model BannerUniversal/Ok");

    struct Case {
        AdsOutcome ads;
        bool duty;
        const char* language;
    };
    std::map<int, std::string> coins;
    for (Case c : {Case{AdsOutcome::Watched, true, "English"}, Case{AdsOutcome::Closed, false, "Russian"},
                   Case{AdsOutcome::Unavailable, false, "English"}}) {
        SCOPED_TRACE(int(c.ads));
        options.language = c.language;
        PrepareCity();
        // The offer, the advert, then zone 1 collected and left to fill one cycle.
        const std::string name = std::string("watchman-") + c.language + "-" + std::to_string(int(c.ads));
        const nlohmann::json end =
            Play("wait 9\n" + Shot(name + "-before.png") + "tap " + watchman + "\nwait 0.6\n" +
                     Shot(name + "-offer.png") + "tap " + ok + "\nwait 2\n" + Shot(name + "-advert.png") +
                     "wait 6.5\ntap " + building + "\nwait 4\n" + Shot(name + "-after.png"),
                 c.ads);
        coins[int(c.ads)] = end["game"]["zoneBuildingDict"]["1"]["coinAccrued"];
        const float duty = end["game"]["WatchmanTimer"];
        EXPECT_EQ(Visible(end, "Watchman/Timer/Text"), c.duty);
        EXPECT_EQ(Visible(end, "Watchman/Tablet"), !c.duty);
        EXPECT_EQ(Visible(end, "Watchman/TabletCaption"), !c.duty);
        EXPECT_EQ(Visible(end, "Watchman/OnDuty/Guard"), c.duty);
        EXPECT_EQ(Visible(end, "Watchman/Guard"), !c.duty) << "the dozing guard of region 0";
        if (c.duty) {
            EXPECT_GT(duty, 14400 - 20);
            EXPECT_LT(duty, 14400);
            EXPECT_EQ(Text(end, "Watchman/Timer/Text").substr(0, 6), "03:59:");
        } else {
            EXPECT_EQ(duty, 0);
        }
        if (c.ads == AdsOutcome::Unavailable)
            EXPECT_TRUE(Visible(end, "monoBannerInternetError/Panel"));
        else
            EXPECT_EQ(end["keyStateGame"], Tag::GlobalState_None);
    }
    const BigInteger plain(coins[int(AdsOutcome::Closed)]);
    EXPECT_GT(plain, 0);
    EXPECT_EQ(BigInteger(coins[int(AdsOutcome::Watched)]), plain * 2);
    EXPECT_EQ(coins[int(AdsOutcome::Unavailable)], coins[int(AdsOutcome::Closed)]);
}

// The duty runs down while the game is away: five hours after a fresh duty he is off duty again,
// by his tablet, once the welcome-back banner is answered.
TEST_F(Watchman, AFreshDutyIsOverAfterFiveHoursAway) {
    PrepareCity(14400);
    const std::filesystem::path onDutyFile = dir / "on-duty.json";
    const nlohmann::json end =
        Play("wait 9\ndump " + onDutyFile.string() + "\naway 18000\nwait 1\npress Take\nwait 1.5\n");
    const nlohmann::json onDuty = Read(onDutyFile);
    EXPECT_TRUE(Visible(onDuty, "Watchman/Timer/Text"));
    EXPECT_EQ(Text(onDuty, "Watchman/Timer/Text").substr(0, 5), "03:59") << "a minute away, a few seconds played";
    EXPECT_FALSE(Visible(onDuty, "Watchman/Tablet"));

    EXPECT_EQ(end["game"]["WatchmanTimer"], 0);
    EXPECT_FALSE(Visible(end, "Watchman/Timer/Text"));
    EXPECT_TRUE(Visible(end, "Watchman/Tablet"));
    EXPECT_TRUE(Visible(end, "Watchman/Booth"));
}

class WatchmanInCity : public LevelGame {
protected:
    void Play() {
        StartLevel(AdViewerOutcome::Watched);
        data().trainingOff = true;
        data().popUpLikeOn = true;
        zone(1).onBildingZone = true;
        UtilityChief::ChangeStateGame(Tag::GlobalState_None);
        Run(0.5);
    }
    // A window opens and closes: his behaviours start again and he takes the look of the moment.
    void OpenAndCloseAWindow() {
        UtilityChief::ChangeStateGame(Tag::GlobalState_OffAllBeh);
        Run(0.1);
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
        Run(1.2);
    }
    // A finger on him through the window's pointer path.
    void TapWatchman() {
        engine::SceneObject* watchman = game->scene().find(std::string_view("Watchman"));
        const engine::Vec2 at = watchman->position() + watchman->collider->offset;
        game->pointer().FeedAtView(present::TouchPhase::Began, at.x / 720, at.y / 1280);
        Frame();
        for (int i = 0; i < 3; ++i) {
            game->pointer().FeedAtView(present::TouchPhase::Stationary, at.x / 720, at.y / 1280);
            Frame();
        }
        game->pointer().FeedAtView(present::TouchPhase::Ended, at.x / 720, at.y / 1280);
        Frame();
        game->pointer().Clear();
    }
    bool Shows(const std::string& child) {
        engine::SceneObject* o = game->scene().find(std::string_view("Watchman/" + child));
        return o && o->activeInHierarchy();
    }
    // Which of his parts show, in the order on duty, booth, dozing guard, guard by the fire,
    // tablet, caption, countdown.
    std::vector<bool> Look() {
        std::vector<bool> look;
        for (const char* part : {"OnDuty", "Booth", "Guard", "GuardByTheFire", "Tablet", "TabletCaption", "Timer"})
            look.push_back(Shows(part));
        return look;
    }
};

// Off duty he waits by his tablet, as a dozing guard by his booth up to region 2, by a fire in
// region 3 and with the tablet alone further on; on duty his countdown shows over him in every
// region. While the boss takes a hand-over only the booth and the dozing guard stay.
TEST_F(WatchmanInCity, LooksByDutyAndRegion) {
    Play();
    using Parts = std::vector<bool>;
    const Parts dozing{false, true, true, false, true, true, false},
        byTheFire{false, false, false, true, true, true, false},
        tabletOnly{false, false, false, false, true, true, false},
        onDuty{true, false, false, false, false, false, true};
    for (int region = 0; region <= 5; ++region) {
        SCOPED_TRACE(region);
        DataRegion::Use->iRegion = region;
        data().WatchmanTimer(0);
        OpenAndCloseAWindow();
        EXPECT_EQ(Look(), region <= 2 ? dozing : region == 3 ? byTheFire : tabletOnly);
        if (region == 3)
            if (const char* folder = std::getenv("TT_SCREENSHOT_DIR"))
                Screenshot(std::string(folder) + "/watchman-region-3.png");
        data().WatchmanTimer(600);
        Run(0.2);
        EXPECT_EQ(Look(), onDuty);
    }
    DataRegion::Use->iRegion = 0;
    UtilityChief::ChangeStateGame(Tag::GlobalState_BossOnWork);
    Run(0.1);
    EXPECT_EQ(Look(), (Parts{false, true, true, false, false, false, false}));
    EXPECT_FALSE(game->scene().find(std::string_view("Watchman"))->collider->enabled);
}

// A tap on him that another window follows within 0.1 s shows no offer; a tap in quiet play does.
TEST_F(WatchmanInCity, AnotherWindowWithinATenthOfASecondTakesThePlaceOfTheOffer) {
    Play();
    for (bool interrupted : {true, false}) {
        SCOPED_TRACE(interrupted);
        TapWatchman();
        if (interrupted) UtilityChief::ChangeStateGame(Tag::GlobalState_OnUpgradeBilding);
        Run(0.5);
        EXPECT_EQ(Shown("Model BannerUniversal") != nullptr, !interrupted);
        if (interrupted) {
            UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
            Run(1.2);
            ASSERT_EQ(ID::keyStateGame, Tag::GlobalState_None);
        }
    }
}

// During the tutorial he answers a tap only once the player holds 200 money.
TEST_F(WatchmanInCity, DuringTheTutorialOnlyWith200Money) {
    Play();
    data().trainingOff = false;
    for (int money : {199, 200}) {
        SCOPED_TRACE(money);
        data().curMoney = money;
        OpenAndCloseAWindow();
        TapWatchman();
        Run(0.5);
        EXPECT_EQ(Shown("Model BannerUniversal") != nullptr, money >= 200);
    }
}

// The countdown starts at four hours exactly.
TEST_F(WatchmanInCity, ADutyShows04_00_00WhenItBegins) {
    Play();
    engine::SceneObject* text = game->scene().find(std::string_view("Watchman/Timer/Text"));
    ASSERT_NE(text, nullptr);
    data().WatchmanTimer(14400);
    Frame();
    EXPECT_EQ(text->text->text, "04:00:00");
    ASSERT_TRUE(RunUntil([&] { return data().WatchmanTimer() < 14400; }, 1)) << "the duty runs down with the frames";
    Frame();
    EXPECT_EQ(text->text->text, "03:59:59");
}

} // namespace
