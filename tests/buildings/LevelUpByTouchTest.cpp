// Levelling a building up with a finger, through the window's pointer path: a click buys one
// level, a hold starts slowly and speeds up, a hold that runs dry ends there, and only a fresh
// tap offers the free levels.
#include "tests/characters/ScriptedGame.h"

#include <cstdlib>

namespace {

struct LevelUpByTouch : ScriptedGame {
    // Zone 1 bought at `level` with `money`, and the script that opens level-up mode on it.
    void City(unsigned level, int money) {
        Prepare([level, money](DataGame& game) {
            game.zoneBuildingDict.at(1).onBildingZone = true;
            game.zoneBuildingDict.at(1).levelZone = level;
            game.curMoney = money;
        });
        const nlohmann::json city = Play("wait 9\n");
        const nlohmann::json* lot = Object(city, "Building_1");
        ASSERT_NE(lot, nullptr);
        // The level-up tablet stands a little over the lot (the tap collider moves up with it).
        tablet = std::to_string((*lot)["view"][0].get<double>()) + " " +
                 std::to_string((*lot)["view"][1].get<double>() + 40.0 / 1280);
        mode = "wait 9\ntap " + At(city, "ButtonLevelZoneUp") + "\nwait 1\n";
        std::filesystem::copy(options.dataDir, dir / "prepared", std::filesystem::copy_options::recursive);
    }
    // Plays `script` from the prepared city, whatever the runs before it saved.
    nlohmann::json Replay(const std::string& script) {
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::copy(dir / "prepared", options.dataDir, std::filesystem::copy_options::recursive);
        return Play(script);
    }
    static unsigned Level(const nlohmann::json& dump) {
        return dump["game"]["zoneBuildingDict"]["1"]["levelZone"].get<unsigned>();
    }
    static std::string Money(const nlohmann::json& dump) { return dump["game"]["curMoney"].get<std::string>(); }
    static bool Offered(const nlohmann::json& dump) { return Object(dump, "Model BannerUniversal") != nullptr; }
    std::string Shot(const std::string& name) const {
        const char* folder = std::getenv("TT_SCREENSHOT_DIR");
        return folder ? "shot " + (std::filesystem::path(folder) / (name + "-" + options.language + ".png")).string() +
                            "\n"
                      : "";
    }

    std::string tablet, mode;
};

// From level 1 with money to spare (the levels cost 2, 3, 4, ...): one level a click however
// quick, one a click of a double click, none more during the pause of a hold, then quicker.
TEST_F(LevelUpByTouch, AClickBuysOneLevelAndAHoldStartsSlowly) {
    ASSERT_NO_FATAL_FAILURE(City(1, 1000000));
    const struct {
        const char* touch; // what the finger does on the tablet, "%" standing for where
        unsigned level;
    } cases[] = {
        {"tap %", 2},        // 0.06 s
        {"hold % 0.1", 2},   // the click that bought two
        {"tap %\ntap %", 3}, // a double click
        {"hold % 0.4", 2},   // still in the pause after the first level
        {"hold % 0.7", 3},   // the second level comes after the pause
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touch);
        std::string touch = c.touch;
        for (size_t at; (at = touch.find('%')) != std::string::npos;) touch.replace(at, 1, tablet);
        const nlohmann::json end = Replay(mode + touch + "\nwait 1\n");
        EXPECT_EQ(Level(end), c.level);
        EXPECT_EQ(end["keyStateGame"], 207);
    }
    // A long hold speeds up: far more levels in its third second than in its first.
    EXPECT_GE(Level(Replay(mode + "hold " + tablet + " 3\nwait 1\n")), 20u);
    // Pictures of the one-level click and of a hold's first levels, in two languages.
    for (const char* language : {"English", "Russian"}) {
        options.language = language;
        Replay(mode + "tap " + tablet + "\nwait 0.3\n" + Shot("level-up-click"));
        Replay(mode + "hold " + tablet + " 0.9\n" + Shot("level-up-hold"));
    }
}

// At level 5 with the money for two levels (2 and 3): a hold buys both and ends, without the
// offer; the free-levels offer comes with the next fresh tap, and with the first touch of a
// player who cannot pay at all.
TEST_F(LevelUpByTouch, AHoldThatRunsDryEndsThereAndOnlyAFreshTapOffersFreeLevels) {
    ASSERT_NO_FATAL_FAILURE(City(5, 5));
    const std::string hold = mode + "hold " + tablet + " 3\nwait 1\n";
    nlohmann::json end = Replay(hold);
    EXPECT_EQ(Level(end), 7u);
    EXPECT_EQ(Money(end), "0");
    EXPECT_FALSE(Offered(end));
    EXPECT_EQ(end["keyStateGame"], 207);

    end = Replay(hold + "tap " + tablet + "\nwait 1\n");
    EXPECT_EQ(Level(end), 7u);
    EXPECT_TRUE(Offered(end));
    EXPECT_EQ(end["keyStateGame"], 210);
}

TEST_F(LevelUpByTouch, TheFirstTouchOfAPlayerWhoCannotPayOffersFreeLevels) {
    ASSERT_NO_FATAL_FAILURE(City(5, 0));
    const nlohmann::json end = Replay(mode + "hold " + tablet + " 2\nwait 1\n");
    EXPECT_EQ(Level(end), 5u);
    EXPECT_TRUE(Offered(end));
}

} // namespace
