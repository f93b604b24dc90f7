#include "tests/characters/ScriptedGame.h"

#include "core/Tag.h"

#include <map>
#include <optional>

namespace {

using app::AdsOutcome;

// The command line's way: a seeded game replays to the moment a helicopter flies, and the script
// taps it and the offer's OK where a dump of the same moment shows them.
class HelicopterScript : public ScriptedGame {
protected:
    // The same saved city before every run: after the tutorial, zone 1 bought and harvesting by
    // itself, 5 000 s of the watchman's duty left.
    void Fresh() {
        std::filesystem::remove_all(dir / "data");
        options.now = "2026-03-01T08:30:00";
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.popUpLikeOn = true;
            ParamsZoneBuilding& zone = game.zoneBuildingDict.at(1);
            zone.onBildingZone = true;
            zone.onAutoHarvest = true;
            zone.levelZone = 20;
            game.WatchmanTimer(5000);
        });
    }
    static nlohmann::json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string DumpAt(const std::string& name) { return "dump " + (dir / name).string() + "\n"; }
};

TEST_F(HelicopterScript, TappedThroughTheScriptOnlyAWatchedAdvertPaysAQuarterHour) {
    // Where and when the first helicopter flies well inside the view.
    Fresh();
    std::string look = "wait 9\n";
    for (int i = 0; i < 120; ++i) look += "wait 1\n" + DumpAt("look-" + std::to_string(i) + ".json");
    Play(look);
    std::optional<int> second;
    std::string heli;
    for (int i = 0; i < 120 && !second; ++i) {
        const nlohmann::json d = Read(dir / ("look-" + std::to_string(i) + ".json"));
        const nlohmann::json* o = Object(d, "Model Helicopter");
        if (!o || !Visible(d, "Model Helicopter/Picture")) continue;
        const double x = (*o)["view"][0], y = (*o)["view"][1];
        if (x < 0.25 || x > 0.75 || y < 0.25 || y > 0.75) continue;
        second = i;
        heli = At(d, "Model Helicopter");
    }
    ASSERT_TRUE(second) << "no helicopter in two minutes";
    std::string replay = "wait 9\n";
    for (int i = 0; i <= *second; ++i) replay += "wait 1\n";

    Fresh();
    Play(replay + "tap " + heli + "\nwait 0.6\n" + DumpAt("offer.json"));
    const nlohmann::json offer = Read(dir / "offer.json");
    ASSERT_TRUE(Visible(offer, "Model BannerUniversal/Header1")) << "the helicopter's offer";
    EXPECT_EQ(Object(offer, "Model BannerUniversal/Header1")->value("text", ""), "Air drop");
    EXPECT_EQ(Text(offer, "Model BannerUniversal/Ok/OkLabel1"), "Grab it (advert)") << "its OK plays an advert";
    EXPECT_EQ(Object(offer, "Model Helicopter"), nullptr) << "gone when the window opened";
    // Before the advert: what the drop would pay now and what of the watchman's duty it uses.
    ASSERT_TRUE(Visible(offer, "Model BannerUniversal/Preview"));
    const std::string preview = Object(offer, "Model BannerUniversal/Preview")->value("text", "");
    EXPECT_EQ(preview.rfind("+", 0), 0u) << preview;
    EXPECT_NE(preview.find(" at your buildings\nUses 15\u00a0min of the watchman"), std::string::npos) << preview;
    EXPECT_EQ(offer["keyStateGame"], Tag::GlobalState_OffAllBeh);

    // The offer's OK, with the advert watched or closed early: only a watched one pays 900 s of
    // production at once and takes as much off the duty.
    std::map<int, BigInteger> paid;
    std::map<int, double> spent;
    for (AdsOutcome ads : {AdsOutcome::Watched, AdsOutcome::Closed}) {
        SCOPED_TRACE(int(ads));
        Fresh();
        const nlohmann::json end = Play(replay + "tap " + heli + "\nwait 0.6\n" + DumpAt("before.json") + "tap " +
                                            At(offer, "Model BannerUniversal/Ok") + "\nwait 9\n",
                                        ads);
        const nlohmann::json before = Read(dir / "before.json");
        spent[int(ads)] = before["game"]["WatchmanTimer"].get<double>() - end["game"]["WatchmanTimer"].get<double>();
        paid[int(ads)] = BigInteger(end["game"]["zoneBuildingDict"]["1"]["coinAccrued"].get<std::string>()) -
                         BigInteger(before["game"]["zoneBuildingDict"]["1"]["coinAccrued"].get<std::string>());
        EXPECT_EQ(end["keyStateGame"], Tag::GlobalState_None);
        EXPECT_FALSE(Visible(end, "Model BannerUniversal/Header1"));
    }
    EXPECT_NEAR(spent[int(AdsOutcome::Watched)] - spent[int(AdsOutcome::Closed)], 900, 2);
    EXPECT_LT(spent[int(AdsOutcome::Closed)], 12) << "only the seconds played";
    // The closed run earned about 9 s of production meanwhile; the watched one 900 s more.
    EXPECT_GT(paid[int(AdsOutcome::Closed)], 0);
    EXPECT_GT(paid[int(AdsOutcome::Watched)], paid[int(AdsOutcome::Closed)] * 80);
}

} // namespace
