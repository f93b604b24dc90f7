// The welcome-back banner tells the truth: how long the player was away, whether the ten-hour
// cap cut the pay-out, and the pay-out counted up over about a second.
#include "tests/characters/ScriptedGame.h"

#include <cstdlib>

namespace {

class WelcomeBackTruth : public ScriptedGame {
protected:
    void SetUp() override { ScriptedGame::SetUp(); }
    // A city of its own, saved a few seconds after 08:30, whose zone 1 pays well.
    void PrepareCity(int n) {
        options.dataDir = (dir / ("data-" + std::to_string(n))).string();
        options.now = "2026-03-01T08:30:00";
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.zoneBuildingDict.at(1).onBildingZone = true;
            game.zoneBuildingDict.at(1).levelZone = 60;
        });
    }
};

TEST_F(WelcomeBackTruth, SaysHowLongThePlayerWasAwayAndWhetherTheCapCutThePayOut) {
    struct Case {
        const char* now;
        const char* language;
        const char* line;
    };
    // The game was saved at 08:30 (Prepare).
    const Case cases[] = {
        {"2026-03-01T22:35:00", "English", "Away 14\u00a0h 05\u00a0min: paid for 10\u00a0h"},
        {"2026-03-01T11:50:00", "English", "Away 3\u00a0h 20\u00a0min: paid in full"},
        {"2026-03-01T22:35:00", "Russian", "Вас не было 14\u00a0ч 05\u00a0мин: оплачено 10\u00a0ч"},
    };
    int n = 0;
    for (const Case& c : cases) {
        PrepareCity(++n);
        options.now = c.now;
        options.language = c.language;
        // Early in the count the pay-out shows less than it will; a second on, all of it.
        const char* shots = std::getenv("TT_SCREENSHOT_DIR");
        const std::string shot =
            shots ? "shot " + (std::filesystem::path(shots) / ("welcome-back-" + std::to_string(n) + ".png")).string() +
                        "\n"
                  : "";
        const nlohmann::json dump = Play("wait 7.8\ndump " + (dir / "early.json").string() + "\nwait 2\n" + shot);
        std::ifstream in(dir / "early.json");
        const nlohmann::json early = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(Text(dump, "monoBannerInputGame/Away"), c.line) << c.now;
        const std::string counted = Text(dump, "monoBannerInputGame/DescriptionSmall0");
        EXPECT_NE(counted, "0<size=70%>") << c.now;
        EXPECT_NE(Text(early, "monoBannerInputGame/DescriptionSmall0"), "") << c.now;
        EXPECT_NE(Text(early, "monoBannerInputGame/DescriptionSmall0"), counted) << c.now;
    }
}

} // namespace
