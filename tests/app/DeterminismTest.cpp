#include "tests/characters/ScriptedGame.h"

#include <cstdint>
#include <string>

// The rules pinned: a seeded game on a fixed clock, played by one script, gives the same dump every
// time, and its game and region records hash to a pinned value that moves only when a rule does.
namespace {

// FNV-1a, 64 bits: stable across compilers and runs, unlike std::hash.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Zone 1 bought and collected, ten minutes away (the offline pay), collected again.
constexpr const char* kScript = "wait 9\n"
                                "tap-object Building_1\nwait 1\npress Ok\nwait 4\n"
                                "tap-object Building_1\nwait 2\n"
                                "away 600\nwait 2\n"
                                "tap-object Building_1\nwait 2\n";

class Determinism : public ScriptedGame {
protected:
    // The script on a fresh data folder holding the same saved game each time.
    nlohmann::json FreshPlay() {
        std::filesystem::remove_all(dir);
        EXPECT_TRUE(SavePastTutorial(options.dataDir, *options.now));
        return Play(kScript);
    }
};

TEST_F(Determinism, TheSameSeedClockAndScriptGiveTheSameDumpAndThePinnedRecords) {
    const nlohmann::json first = FreshPlay();
    const nlohmann::json second = FreshPlay();
    ASSERT_TRUE(first.contains("game") && first["game"].is_object());
    EXPECT_EQ(first.dump(1), second.dump(1));
    EXPECT_TRUE(first["game"]["zoneBuildingDict"]["1"]["onBildingZone"].get<bool>()) << "the script buys zone 1";

    const std::string records = first["game"].dump() + first["region"].dump();
    // A change of the rules (paying, levelling, prices, offline pay, the records' members) moves
    // this value: check the new records below are right, then pin the new value.
    constexpr uint64_t kPinned = 10661835669609245362ull;
    EXPECT_EQ(Fnv1a(records), kPinned) << "the game record now:\n" << first["game"].dump(1);
}

} // namespace
