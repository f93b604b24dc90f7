// The simulated players in the whole game, through the real runner and its pointer path: a new
// game played from the first lesson of the tutorial, the balance report read back.
#include "app/Game.h"
#include "app/GameDump.h"
#include "app/Runner.h"
#include "platform/present/FrameTarget.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class SimulatedPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("tt-bot-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A seeded new game played by `bot` for `seconds` of simulated time; answers the dump at
    // the end. The report goes to <dir>/<name>.
    nlohmann::json Play(const std::string& bot, double seconds, const std::string& name, double dt = 1.0 / 60,
                        const std::string& language = "English") {
        app::Options options;
        options.headless = true;
        options.dataDir = (dir / (name + "-data")).string();
        options.seed = 5;
        options.now = "2026-03-01T08:30:00";
        options.language = language;
        options.ads = app::AdsOutcome::Watched;
        options.bot = bot;
        options.dt = dt;
        options.seconds = seconds;
        options.reportDir = (dir / name).string();
        options.dumpFile = (dir / (name + ".json")).string();
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        int code = -1;
        {
            app::Game game(options);
            code = app::Runner(game, *target, options, {}, false).run();
        }
        EXPECT_EQ(code, 0);
        std::ifstream in(options.dumpFile);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(dir / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The milestones without the plot's absence, which says why gnuplot did not run.
    std::string Milestones(const std::string& name) const {
        const std::string text = Read(name + "/milestones.txt");
        return text.substr(0, text.find("\nNo plot:"));
    }
    std::filesystem::path dir;
};

bool BannerOpen(const nlohmann::json& dump) {
    for (const auto& o : dump["objects"]) {
        const std::string root = o["path"].get<std::string>().substr(0, o["path"].get<std::string>().find('/'));
        if (o["visible"] && (root.find("anner") != std::string::npos || root == "ModelShop" ||
                             root == "ModelDailyReward" || root == "ModelRoulette"))
            return true;
    }
    return false;
}

// Fifteen minutes of a new game: through the tutorial to zone 4, with a hand-over to the boss
// on the way; the same seed writes the same progression twice, with or without the plotter.
TEST_F(SimulatedPlayer, EagerReachesZoneFourAndHandsOverInFifteenMinutesTheSameEachTime) {
    const nlohmann::json end = Play("eager", 900, "first");
    ASSERT_TRUE(end.contains("game"));
    EXPECT_TRUE(end["game"]["trainingOff"]) << "the tutorial was played to its end";
    const std::string milestones = Read("first/milestones.txt");
    EXPECT_NE(milestones.find("region 0, zone 4:"), std::string::npos) << milestones;
    EXPECT_NE(milestones.find("hand-over 1:"), std::string::npos) << milestones;
    EXPECT_TRUE(std::filesystem::exists(dir / "first/balance.png") || milestones.find("No plot:") != std::string::npos);

    // Without the plotter on the path the same CSV comes, and the text says why there is no plot.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir / "nothing-here").c_str(), 1);
    Play("eager", 900, "second");
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(Read("first/balance.csv"), Read("second/balance.csv"));
    EXPECT_EQ(Milestones("first"), Milestones("second"));
    EXPECT_NE(Milestones("first").find("region 0, longest wait without progress:"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "second/balance.png"));
    EXPECT_NE(Read("second/milestones.txt").find("No plot: cannot start gnuplot"), std::string::npos)
        << Read("second/milestones.txt");
}

// A week of a casual player (five minutes every three hours): it never stays in a window, and
// run ends in the absence after its last visit, which ended in plain play.
TEST_F(SimulatedPlayer, CasualWeekEndsInPlainPlayWithNoBannerOpen) {
    const double week = 7 * 86400;
    const nlohmann::json end = Play("casual", week, "week", 0.1);
    ASSERT_TRUE(end.contains("game"));
    EXPECT_EQ(end["keyStateGame"], 203);
    EXPECT_FALSE(BannerOpen(end));
    EXPECT_NE(Read("week/milestones.txt").find("hand-over 1:"), std::string::npos) << Read("week/milestones.txt");
}

// A day of a sensible player (a visit every two hours): it hires the watchman, buys with its
// gangsters where that pays back, puts the phone down once only saving is left (well before
// its visits' five minutes are up), and the same seed writes the same report twice.
TEST_F(SimulatedPlayer, SensibleDayServesTheVisitorsAndLeavesEarlyTheSameEachTime) {
    const double day = 86400, visits = day / 7200, visitLength = 300;
    const nlohmann::json end = Play("sensible", day, "day", 0.1);
    ASSERT_TRUE(end.contains("game"));
    EXPECT_LT(end["time"].get<double>(), 0.6 * visits * visitLength) << "seconds played";
    const std::string csv = Read("day/balance.csv");
    EXPECT_NE(csv.find("Watchman:"), std::string::npos) << "the watchman was never hired";
    const auto& gangsterItems = end["game"]["saveShopBuyItems"][1];
    EXPECT_NE(std::find(gangsterItems.begin(), gangsterItems.end(), 0), gangsterItems.end())
        << "nothing bought with gangsters: " << gangsterItems;
    Play("sensible", day, "again", 0.1);
    EXPECT_EQ(csv, Read("again/balance.csv"));
    EXPECT_EQ(Milestones("day"), Milestones("again"));
}

// In Russian the second advert network is nearly always ready, so the offer of ten free levels
// opens at every level-up held without the money: the player leaves it until the tutorial is over
// and plays the lesson that asks to save up (the daily reward, the wheel to its stop) to its end.
TEST_F(SimulatedPlayer, EagerPlaysTheTutorialToItsEndInRussian) {
    const nlohmann::json end = Play("eager", 1800, "russian", 0.1, "Russian");
    ASSERT_TRUE(end.contains("game"));
    EXPECT_TRUE(end["game"]["trainingOff"]) << "lessons played: " << end["game"]["trainingLessons"].size();
}

} // namespace
