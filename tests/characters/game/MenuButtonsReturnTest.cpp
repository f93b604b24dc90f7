// The main screen's buttons as a window closes over them, played by taps.
#include "tests/characters/ScriptedGame.h"

namespace {

class MenuButtonsReturn : public ScriptedGame {};

// The statistics closed (reached through the gear and the settings): from the frame play is
// back, the friends button shows with the shop's, never later and never gone again.
TEST_F(MenuButtonsReturn, TheFriendsButtonComesBackWithTheOthers) {
    Prepare([](DataGame& game) { game.zoneBuildingDict.at(1).onBildingZone = true; });
    const nlohmann::json start = Play("wait 9\n");
    const std::string settings = "wait 9\ntap " + At(start, "ButtonSettings") + "\nwait 1\n";
    const std::string statistics = settings + "tap " + At(Play(settings), "ModelSettings/Statistics") + "\nwait 1\n";
    std::string script = statistics + "tap " + At(Play(statistics), "ModelStatistics/Close") + "\n";
    constexpr int kLooks = 20; // a look every 0.1 s
    for (int i = 0; i < kLooks; ++i)
        script += "wait 0.1\ndump " + (dir / (std::to_string(i) + ".json")).string() + "\n";
    Play(script);
    bool back = false;
    for (int i = 0; i < kLooks; ++i) {
        SCOPED_TRACE(0.1 * (i + 1));
        std::ifstream in(dir / (std::to_string(i) + ".json"));
        const nlohmann::json look = nlohmann::json::parse(in);
        back = back || look["keyStateGame"] == 203;
        EXPECT_EQ(Visible(look, "ButtonFriends"), Visible(look, "ButtonShop"));
        if (back) {
            EXPECT_TRUE(Visible(look, "ButtonFriends"));
        }
    }
    EXPECT_TRUE(back);
}

} // namespace
