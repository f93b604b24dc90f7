// A zone earns by the clock, not by the frame: ten minutes of play pay what ten minutes away
// pay, at 60 and at 30 frames a second, for a slow zone and for a fast one whose cycles end
// between frames. Played by the real game through scripts, from a saved city.
#include "tests/characters/ScriptedGame.h"

#include "economy/BigInteger.h"

#include <map>
#include <optional>
#include <string>

namespace {

class ProductionPace : public ScriptedGame {
protected:
    // Zone 1 runs 7 cycles a second (its 0.5 times 14), zone 2 at its own slow pace; both
    // harvest themselves, so their coins pile up untouched. No watchman: his doubling would end
    // during an absence and not during play.
    void PrepareCity(const std::string& name) {
        options.dataDir = (dir / name).string();
        options.now = "2026-03-01T08:30:00";
        ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now));
        Prepare([](DataGame& game) {
            for (int zone : {kFast, kSlow}) {
                game.zoneBuildingDict.at(zone).onBildingZone = true;
                game.zoneBuildingDict.at(zone).onAutoHarvest = true;
                game.zoneBuildingDict.at(zone).levelZone = 10;
            }
            game.zoneBuildingDict.at(kFast).multiZoneSpeedX = 14;
            game.WatchmanTimer(0);
            game.popUpLikeOn = true;
        });
    }

    // What each zone's waiting coins grew by over ten minutes, played (`between` = "wait") or
    // spent away ("away").
    std::map<int, BigInteger> TenMinutes(const std::string& between) {
        const std::string before = (dir / "before.json").string();
        const nlohmann::json after = Play("wait 10\ndump " + before + "\n" + between + " 600\n");
        std::ifstream in(before);
        const nlohmann::json start = nlohmann::json::parse(in, nullptr, false);
        std::map<int, BigInteger> grown;
        for (int zone : {kFast, kSlow}) {
            auto coins = [zone](const nlohmann::json& dump) {
                const std::optional<BigInteger> c = BigIntegerFromText(
                    dump["game"]["zoneBuildingDict"][std::to_string(zone)]["coinAccrued"].get<std::string>());
                return c.value_or(-1);
            };
            grown[zone] = coins(after) - coins(start);
        }
        return grown;
    }

    static constexpr int kFast = 1, kSlow = 2;
};

TEST_F(ProductionPace, TenMinutesOfPlayPayWhatTenMinutesAwayPayAtAnyFrameRate) {
    ASSERT_NO_FATAL_FAILURE(PrepareCity("away"));
    const std::map<int, BigInteger> away = TenMinutes("away");
    for (double dt : {1.0 / 60, 1.0 / 30}) {
        SCOPED_TRACE(dt);
        ASSERT_NO_FATAL_FAILURE(PrepareCity("play-" + std::to_string(int(1 / dt + 0.5))));
        options.dt = dt;
        const std::map<int, BigInteger> played = TenMinutes("wait");
        for (int zone : {kFast, kSlow}) {
            SCOPED_TRACE(zone);
            ASSERT_GT(away.at(zone), 0);
            const double ratio = BigIntegerToDouble(played.at(zone)) / BigIntegerToDouble(away.at(zone));
            EXPECT_NEAR(ratio, 1.0, 0.01) << "played " << played.at(zone).get_str() << ", away "
                                          << away.at(zone).get_str();
        }
    }
}

} // namespace
