// The statistics panel in the whole game: it fills as the player plays, reached through the gear
// and the settings panel by taps where dumps show the buttons, and its record is a file of its own.
#include "tests/characters/ScriptedGame.h"

#include "player/statistics/DataStatistics.h"

#include <unistd.h>

namespace {

class StatisticsTest : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.zoneBuildingDict.at(1).onBildingZone = true;
            game.curMoney = 1000;
        });
        options.dev = true;
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("TT_SCREENSHOT_DIR");
        return folder ? "shot " + (std::filesystem::path(folder) / name).string() + "\n" : "";
    }
};

TEST_F(StatisticsTest, ThePanelFillsAsThePlayerPlaysAndTheRecordIsItsOwnFile) {
    const nlohmann::json start = Play("wait 9\n");
    const std::string settings = "wait 9\ntap " + At(start, "ButtonSettings") + "\nwait 1\n";
    const nlohmann::json panel = Play(settings);
    // Money × 12 by the developer key: 11 000 earned from 1000 (the loaded 1000 is no earning),
    // then 132 000 from the 12 000 the first run saved.
    const std::string open = "wait 9\nkey M\nwait 6\ntap " + At(start, "ButtonSettings") + "\nwait 1\ntap " +
                             At(panel, "ModelSettings/Statistics") + "\nwait 1\n";
    const std::pair<const char*, const char*> runs[] = {{"English", "11<size=70%>K"},
                                                        {"Russian", "132<size=70%>\u00a0тыс."}};
    for (const auto& [language, earned] : runs) {
        std::filesystem::remove(std::filesystem::path(options.dataDir) / "Statistics.json");
        options.language = language;
        const nlohmann::json shown = Play(open + Shot(std::string("statistics-") + language + ".png"));
        ASSERT_TRUE(Visible(shown, "ModelStatistics/Panel")) << language;
        EXPECT_EQ(Text(shown, "ModelStatistics/Value_earnedAll"), earned);
        EXPECT_EQ(Text(shown, "ModelStatistics/Value_regions"), "1");
        EXPECT_FALSE(Visible(shown, "ModelSettings/Panel")) << "the statistics take the settings' place";
        EXPECT_NE(Text(shown, "ModelStatistics/Value_time"), "00:00:00");
    }
    std::ifstream in(std::filesystem::path(options.dataDir) / "Statistics.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(file["moneyEarnedAll"], "132000");
    EXPECT_GE(file["secondsPlayed"].get<double>(), 15.0);
}

// A damaged statistics file costs the statistics only: the game record loads as it was.
TEST_F(StatisticsTest, ADamagedStatisticsFileStartsTheStatisticsAgainAndLeavesTheGameAlone) {
    std::ofstream(std::filesystem::path(options.dataDir) / "Statistics.json") << "{\"secondsPlayed\": 12, trunc";
    const nlohmann::json dump = Play("wait 9\n");
    EXPECT_EQ(dump["game"]["curMoney"], "1000");
    std::ifstream in(std::filesystem::path(options.dataDir) / "Statistics.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object());
    EXPECT_LT(file["secondsPlayed"].get<double>(), 12.0);
    std::ifstream aside(std::filesystem::path(options.dataDir) / "Statistics.json.damaged-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"secondsPlayed\": 12, trunc")
        << "the damaged file is kept aside";
}

// A member of the wrong kind costs that member only (it used to stop the game at its start).
TEST(StatisticsFile, AMemberOfTheWrongKindIsCountedFromZeroAndTheRestKept) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tt-statistics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Statistics.json")
        << R"({"secondsPlayed": "long", "buildingsBought": -3, "levelsBought": 7, "region": 2.5,)"
        << R"( "regionsReached": 3, "moneyEarnedAll": 12, "moneyEarnedRegion": "-40", "wheelSpins": 2})";
    ::testing::internal::CaptureStderr();
    const DataStatistics s = DataStatistics::Load(folder);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.secondsPlayed, 0);
    EXPECT_EQ(s.buildingsBought, 0u);
    EXPECT_EQ(s.levelsBought, 7u);
    EXPECT_EQ(s.region, 0);
    EXPECT_EQ(s.regionsReached, 3);
    EXPECT_EQ(s.moneyEarnedAll, 0);
    EXPECT_EQ(s.moneyEarnedRegion, 0) << "a negative amount counts as none";
    EXPECT_EQ(s.wheelSpins, 2u);
    EXPECT_NE(log.find("secondsPlayed, moneyEarnedAll, buildingsBought, region unreadable"), std::string::npos) << log;
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(DataStatistics::Load(folder).levelsBought, 7u);
    std::filesystem::remove_all(folder);
}

} // namespace
