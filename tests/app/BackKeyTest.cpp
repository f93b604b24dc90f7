// The back key in the whole game: each window a finger opens goes as its own Close or Cancel
// would take it; on the bare city nothing happens, and the game plays on.
#include "tests/characters/ScriptedGame.h"

#include "core/Tag.h"

namespace {

// Fixture whose tests first need a dump of the untouched city, since the scripts tap buttons by
// position and not by name.
class BackKey : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.popUpLikeOn = true;
            game.zoneBuildingDict.at(1).onBildingZone = true;
            game.zoneBuildingDict.at(1).levelZone = 20;
        });
        // Waits the same 9 s as the test scripts do before their first tap, so a position read
        // from this dump is taken at the same moment of play.
        city = Play("wait 9\n");
    }
    nlohmann::json city;
};

TEST_F(BackKey, ClosesTheTopWindowAsItsOwnButtonWould) {
    struct Case {
        const char* opener;
        const char* window;
    };
    for (const Case c : {Case{"ButtonShop", "ModelShop"}, Case{"ButtonSettings", "ModelSettings/Panel"},
                         Case{"ButtonRoulette", "ModelRoulette"}, Case{"ButtonDailyReward", "ModelDailyReward"},
                         Case{"Watchman", "Model BannerUniversal"}}) {
        SCOPED_TRACE(c.opener);
        const std::filesystem::path openedFile = dir / "opened.json";
        // One play gives two states: the file holds the game at about 10.5 s with the window open,
        // and the returned dump holds it at about 12 s, 1.5 s after the back key.
        const nlohmann::json closed = Play("wait 9\ntap " + At(city, c.opener) + "\nwait 1.5\ndump " +
                                           openedFile.string() + "\nback\nwait 1.5\n");
        std::ifstream in(openedFile);
        // With exceptions off, a missing or malformed dump gives a discarded value instead of
        // throwing.
        const nlohmann::json opened = nlohmann::json::parse(in, nullptr, false);
        // Without this check a tap that opened nothing would pass the "window is gone" check
        // below. A failure here also ends the loop, so the later rows are not tried.
        ASSERT_TRUE(Object(opened, c.window));
        EXPECT_EQ(opened["keyStateGame"], Tag::GlobalState_OffAllBeh);
        EXPECT_FALSE(Object(closed, c.window));
        EXPECT_EQ(closed["keyStateGame"], Tag::GlobalState_None);
        EXPECT_EQ(closed["game"]["WatchmanTimer"], 0) << "an offer is cancelled, not taken";
    }
}

TEST_F(BackKey, TakesTheWelcomeBackPayOutAsItStands) {
    const std::filesystem::path openedFile = dir / "welcome.json";
    // The dump comes before the first back. The second back follows with no wait, so the end state
    // must hold after both.
    const nlohmann::json after =
        Play("wait 9\naway 3600\nwait 3\ndump " + openedFile.string() + "\nback\nback\nwait 0.5\n");
    std::ifstream in(openedFile);
    const nlohmann::json opened = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(Object(opened, "monoBannerInputGame"));
    EXPECT_FALSE(Object(after, "monoBannerInputGame"));
    EXPECT_EQ(after["keyStateGame"], Tag::GlobalState_None);
    EXPECT_FALSE(Object(after, "Ads Overlay")) << "no advert to double it";
}

// The modes are no windows: their round back button is their way out. The friends mode's first
// visit opens its info window over it, which goes first.
TEST_F(BackKey, LeavesTheLevelUpAndFriendsModesByTheirBackButton) {
    struct Case {
        const char* opener;
        // Script text rather than a count, as the friends row needs a second's wait between its
        // two backs.
        const char* backs;
        int mode;
    };
    for (const Case c : {Case{"ButtonLevelZoneUp", "back\n", Tag::GlobalState_OnUpgradeBilding},
                         Case{"ButtonFriends", "back\nwait 1\nback\n", Tag::GlobalState_OnFriendsBilding}}) {
        SCOPED_TRACE(c.opener);
        const std::filesystem::path modeFile = dir / "mode.json";
        // For the level-up row: tap at 9 s, back at 10.5, mode dump at 10.7, end at 12.2. The
        // friends row runs a second longer.
        const nlohmann::json left = Play("wait 9\ntap " + At(city, c.opener) + "\nwait 1.5\n" + c.backs +
                                         "wait 0.2\ndump " + modeFile.string() + "\nwait 1.5\n");
        std::ifstream in(modeFile);
        const nlohmann::json leaving = nlohmann::json::parse(in, nullptr, false);
        // So soon after the last back the state need only differ from the mode; the bare city's
        // state is required 1.5 s later.
        EXPECT_NE(leaving["keyStateGame"], c.mode) << "still in the mode";
        EXPECT_EQ(left["keyStateGame"], Tag::GlobalState_None);
    }
}

TEST_F(BackKey, DoesNothingOnTheBareCity) {
    const nlohmann::json after = Play("wait 9\nback\nback\nwait 1\n");
    EXPECT_EQ(after["keyStateGame"], Tag::GlobalState_None);
    // The waits add up to 9 + 1 = 10 s, so a back that ended the game early would leave a smaller
    // time.
    EXPECT_GE(after["time"].get<double>(), 10.0) << "the game played on to the script's end";
}

} // namespace
