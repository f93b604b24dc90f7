// The income a second under the money counter, in the whole game: the figure the statistics keep as
// the best income, and it follows the watchman the player hires by taps.
#include "tests/characters/ScriptedGame.h"

#include "economy/DataValueUtils.h"

namespace {

class IncomeRate : public ScriptedGame {
protected:
    // The base has to set up first, since Prepare works on the game it provides. Two zones are
    // opened, at levels 20 and 6, so that there is an income to show.
    void SetUp() override {
        ScriptedGame::SetUp();
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.popUpLikeOn = true;
            for (auto [zone, level] : {std::pair{1, 20}, std::pair{2, 6}}) {
                game.zoneBuildingDict.at(zone).onBildingZone = true;
                game.zoneBuildingDict.at(zone).levelZone = level;
            }
        });
    }
    // Reads what the last Play left on disk, so it must be called after the run whose figure is
    // wanted.
    BigInteger BestIncome() const {
        std::ifstream in(std::filesystem::path(options.dataDir) / "Statistics.json");
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        return BigInteger(file["bestIncomePerSecond"].get<std::string>());
    }
    static constexpr const char* kRate = "CityCounters/Money/Rate";
};

TEST_F(IncomeRate, ShowsTheStatisticsIncomeAndDoublesWithTheWatchman) {
    const nlohmann::json plain = Play("wait 9\n");
    const BigInteger before = BestIncome();
    // With an income of zero the doubling below would hold without proving anything.
    ASSERT_GT(before, 0);
    EXPECT_TRUE(Visible(plain, kRate));
    EXPECT_EQ(Text(plain, kRate), "+" + DataValueUtils::BigIntToString(before) + "/s");

    const std::string hire = "tap " + At(plain, "Watchman") + "\nwait 0.6\n";
    // The Ok button's place is known only once the offer is open, so this run opens it and dumps
    // the screen; the next run repeats the same taps and adds the one on Ok.
    Play("wait 9\n" + hire + "dump " + (dir / "offer.json").string() + "\n");
    std::ifstream in(dir / "offer.json");
    const std::string ok = At(nlohmann::json::parse(in, nullptr, false), "Model BannerUniversal/Ok");
    const nlohmann::json guarded = Play("wait 9\n" + hire + "tap " + ok + "\nwait 9\n");
    ASSERT_GT(guarded["game"]["WatchmanTimer"].get<double>(), 0) << "the watchman is on duty";
    const BigInteger after = BestIncome();
    EXPECT_EQ(after, before * 2) << "the watchman doubles every zone's speed";
    EXPECT_EQ(Text(guarded, kRate), "+" + DataValueUtils::BigIntToString(after) + "/s");

    options.language = "Russian";
    const nlohmann::json russian = Play("wait 9\n");
    // Three bytes: the slash takes one and the Cyrillic letter two in UTF-8.
    EXPECT_EQ(Text(russian, kRate).substr(Text(russian, kRate).size() - 3), "/\u0441");
}

} // namespace
