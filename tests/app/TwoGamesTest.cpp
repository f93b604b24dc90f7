#include "tests/characters/ScriptedGame.h"

#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Level.h"
#include "ui/texts/GameLocalization.h"

#include <string>

// Two games one after the other in one process: the second plays exactly as it does in a process
// of its own, however differently the first one ran.
namespace {

// Zone 1 bought and collected, then a quarter of an hour away.
constexpr const char* kSecond = "wait 9\n"
                                "tap-object Building_1\nwait 1\npress Ok\nwait 4\n"
                                "tap-object Building_1\nwait 2\n"
                                "away 900\nwait 2\n";

// A brand-new player in Russian on another seed and clock, adverts closed early, developer keys
// on: the tutorial starts, the city is tapped, money is added by key.
constexpr const char* kFirst = "wait 12\n"
                               "tap 0.5 0.5\nwait 1\n"
                               "key k\nwait 1\n"
                               "tap-object Building_2\nwait 2\n";

class TwoGames : public ScriptedGame {
protected:
    nlohmann::json PlaySecond() {
        std::filesystem::remove_all(dir);
        EXPECT_TRUE(SavePastTutorial(options.dataDir, *options.now));
        return Play(kSecond);
    }
};

TEST_F(TwoGames, TheSecondGameInAProcessPlaysAsInAFreshOne) {
    // First in this process, so nothing ran before it.
    const nlohmann::json fresh = PlaySecond();
    ASSERT_TRUE(fresh.contains("game") && fresh["game"].is_object());

    const app::Options second = options;
    options.dataDir = (dir / "other").string();
    options.seed = 4242;
    options.now = "2027-07-15T22:10:00";
    options.language = "Russian";
    options.dev = true;
    options.social = app::SocialAnswer::SignedIn;
    std::filesystem::remove_all(dir);
    const nlohmann::json first = Play(kFirst, app::AdsOutcome::Closed);
    ASSERT_TRUE(first.contains("game") && first["game"].is_object());
    EXPECT_NE(first["game"].dump(), fresh["game"].dump());

    // Nothing of the first game is left where code outside a game looks.
    EXPECT_FALSE(DataGame::Use);
    EXPECT_EQ(Level::scene, nullptr);
    EXPECT_EQ(ID::monoAutoSave, nullptr);
    EXPECT_EQ(ID::entityChief, ID::kUnassigned);
    EXPECT_FALSE(GameWorld().exists(ID::entityChief));

    options = second;
    const nlohmann::json after = PlaySecond();
    // Every difference, as a patch from the fresh dump.
    EXPECT_EQ(nlohmann::json::diff(fresh, after).dump(1), "[]");
}

} // namespace
