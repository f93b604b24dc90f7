// What the screens promise before the player pays or answers, checked against what then happens,
// played by taps through the headless runner in English and Russian. With TT_SCREENSHOT_DIR set,
// each screen is kept there as a picture.
#include "tests/characters/ScriptedGame.h"

#include "economy/BigInteger.h"
#include "economy/CityReset.h"
#include "economy/DataValueUtils.h"
#include "platform/localization/TermsFile.h"

#include <cstdlib>
#include <string>

namespace {

using json = nlohmann::json;

class OffersSayWhatTheyDo : public ScriptedGame, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        options.language = GetParam();
        const char* source = std::getenv("TT_SOURCE_DIR");
        terms = loc::readTermsFile(std::filesystem::path(source ? source : ".") / "assets" / "i18n" /
                                   (GetParam() + ".json"))
                    .terms.value_or(loc::TermMap{});
    }
    void TearDown() override {
        DataValueUtils::SetTranslator(nullptr);
        ScriptedGame::TearDown();
    }
    // The language's own text of a term.
    std::string Term(const std::string& term) const {
        const auto found = terms.find(term);
        return found == terms.end() ? term : found->second;
    }
    // A money text as the language writes it (the game is gone by the time the test reads it).
    std::string Money(const BigInteger& money) const {
        DataValueUtils::SetTranslator([this](std::string_view key) { return Term(std::string(key)); });
        return DataValueUtils::BigIntToString(money);
    }
    loc::TermMap terms;
    // "dump FILE" now, and "shot FILE" too when pictures are asked for.
    std::string Look(const std::string& name) {
        std::string lines = "dump " + (dir / (name + ".json")).string() + "\n";
        if (const char* folder = std::getenv("TT_SCREENSHOT_DIR"))
            lines += "shot " + std::string(folder) + "/" + name + "-" + GetParam() + ".png\n";
        return lines;
    }
    json Dump(const std::string& name) {
        std::ifstream in(dir / (name + ".json"));
        return json::parse(in, nullptr, false);
    }
    // The path of the first active object whose path ends with `tail` and that shows a text.
    static std::string PathEndingWith(const json& dump, const std::string& tail) {
        for (const auto& o : dump["objects"]) {
            const std::string path = o["path"];
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
                o["visible"].get<bool>())
                return path;
        }
        return "";
    }
    static BigInteger Coins(const json& dump, int zone) {
        return BigInteger(dump["game"]["zoneBuildingDict"][std::to_string(zone)]["coinAccrued"].get<std::string>());
    }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// The 4-hour time machine, right after a hand-over: 65 in cash, zone 1 bought without automatic
// harvest and its coins waiting, the watchman on duty for 3 h 51 min. The card says that the skip
// pays nothing and what of the watchman it uses, and buying it pays exactly that: nothing. With
// zone 1 on automatic harvest the card's sum is what the purchase adds to the lot.
TEST_P(OffersSayWhatTheyDo, TheTimeMachineShowsWhatItWillPayAndUse) {
    for (const bool autoHarvest : {false, true}) {
        SCOPED_TRACE(autoHarvest);
        Prepare([autoHarvest](DataGame& game) {
            game.curMoney = 65;
            game.WatchmanTimer(3 * 3600 + 51 * 60);
            ParamsZoneBuilding& zone = game.zoneBuildingDict.at(1);
            zone.onBildingZone = true;
            zone.coinAccrued = 40;
            zone.onAutoHarvest = autoHarvest;
        });
        const std::string name = autoHarvest ? "time-machine-non-stop" : "time-machine";
        Play("wait 9\n" + Look("city"));
        const json city = Dump("city");
        Play("wait 9\ntap " + At(city, "ButtonShop") + "\nwait 1\n" + Look("shop"));
        Play("wait 9\ntap " + At(city, "ButtonShop") + "\nwait 1\ntap " + At(Dump("shop"), "ModelShop/Tabs/Tab3") +
             "\nwait 1\n" + Look(name));
        const json card = Dump(name);
        const std::string preview = PathEndingWith(card, "/Body/Preview");
        ASSERT_NE(preview, "") << "no preview on the crystal tab";
        const std::string text = Text(card, preview);
        const std::string buy = preview.substr(0, preview.size() - std::string("Preview").size()) + "Buy";

        const json bought =
            Play("wait 9\ntap " + At(city, "ButtonShop") + "\nwait 1\ntap " + At(Dump("shop"), "ModelShop/Tabs/Tab3") +
                 "\nwait 1\n" + Look("before") + "tap " + At(card, buy) + "\nwait 1\n");
        const json before = Dump("before");
        EXPECT_EQ(bought["game"]["curCrystal"], before["game"]["curCrystal"].get<int>() - 100) << "bought";
        const BigInteger paid = Coins(bought, 1) - Coins(before, 1);
        EXPECT_EQ(bought["game"]["curMoney"], "65");
        EXPECT_TRUE(Holds(text, "3")) << text << ": the watchman's 3 h 51 min are used up";
        if (autoHarvest) {
            EXPECT_GT(paid, 0);
            EXPECT_TRUE(Holds(text, "+" + Money(paid))) << text << " but the skip paid " << paid.get_str();
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_FALSE(Holds(text, "+")) << text;
        }
        EXPECT_EQ(bought["game"]["WatchmanTimer"], 0) << "the skip used the watchman's time up";
        TearDown();
        SetUp();
    }
}

// Back after 5 h 21 min with coins waiting: the banner's big figure is what the absence earned
// (zone 1's non-stop cycles), its second line what was waiting before (zone 2's 2 500 and zone
// 1's 1 000), and "Nice!" leaves all of it at the buildings.
TEST_P(OffersSayWhatTheyDo, TheWelcomeBackBannerTellsTheAbsenceFromWhatWasWaiting) {
    Prepare([](DataGame& game) {
        for (int z : {1, 2}) game.zoneBuildingDict.at(z).onBildingZone = true;
        game.zoneBuildingDict.at(1).onAutoHarvest = true;
        game.zoneBuildingDict.at(1).coinAccrued = 1000;
        game.zoneBuildingDict.at(2).coinAccrued = 2500;
    });
    const json back = Play("wait 9\naway 19260\nwait 2\n" + Look("welcome-back"));
    const json banner = Dump("welcome-back");
    const BigInteger earned(banner["game"]["limitOfflineEarned"].get<std::string>());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(Text(banner, "monoBannerInputGame/DescriptionSmall0"), Money(earned));
    const std::string waiting = Text(banner, "monoBannerInputGame/Waiting");
    EXPECT_TRUE(Holds(waiting, Money(BigInteger(3500)))) << waiting;
    const std::string nice = Text(banner, "monoBannerInputGame/Take/Label");
    EXPECT_EQ(nice, Term("txt_button_nice"));

    const json after = Play("wait 9\naway 19260\nwait 2\ntap " + At(banner, "monoBannerInputGame/Take") + "\nwait 2\n");
    EXPECT_EQ(Object(after, "monoBannerInputGame"), nullptr);
    EXPECT_EQ(after["game"]["curMoney"], banner["game"]["curMoney"]) << "the coins wait at the buildings";
    EXPECT_GE(Coins(after, 1) + Coins(after, 2), earned + 3500);
    (void)back;
}

// "Double it" says what it pays: all the coins waiting at the buildings, those that lay there
// before the absence as well as its own (zone 1's one cycle; zone 2's 2 500 from before), and the
// watched advert adds just that. Neither zone runs on its own, so nothing else comes in.
TEST_P(OffersSayWhatTheyDo, DoubleItNamesTheSumItPays) {
    Prepare([](DataGame& game) {
        for (int z : {1, 2}) game.zoneBuildingDict.at(z).onBildingZone = true;
        game.zoneBuildingDict.at(2).coinAccrued = 2500;
    });
    const std::string back = "wait 9\naway 19260\nwait 2\n";
    Play(back + Look("welcome-back-doubling"));
    const json banner = Dump("welcome-back-doubling");
    const BigInteger waiting = Coins(banner, 1) + Coins(banner, 2);
    ASSERT_GT(Coins(banner, 1), 0) << "the absence paid nothing";
    EXPECT_EQ(Coins(banner, 2), 2500);
    const std::string line = Text(banner, "monoBannerInputGame/Doubling");
    EXPECT_TRUE(Holds(line, Money(waiting))) << line;

    const json after = Play(back + "tap " + At(banner, "monoBannerInputGame/Double") + "\nwait 9\n");
    EXPECT_EQ(Coins(after, 1) + Coins(after, 2), waiting * 2);
    EXPECT_EQ(after["game"]["curMoney"], banner["game"]["curMoney"]);
}

// The boss's offer names every part of the city that the hand-over resets, from the reset's own
// steps; after the hand-over each of them is gone: cash, the building, its automatic harvest, the
// shop's cash upgrade, the watchman's time and the friend.
TEST_P(OffersSayWhatTheyDo, TheBossNamesWhatTheHandOverResets) {
    Prepare([](DataGame& game) {
        game.curMoney = 5000;
        game.WatchmanTimer(3 * 3600);
        game.multiGlobalMafiosoSpeedX2 = 2;
        ParamsZoneBuilding& zone = game.zoneBuildingDict.at(1);
        zone.onBildingZone = true;
        zone.levelZone = 10;
        zone.onAutoHarvest = true;
        zone.OnNumFriends(1);
    });
    const json city = Play("wait 9\n" + Look("boss-city"));
    const json offer = Play("wait 9\ntap-object Boss\nwait 0.6\n" + Look("boss-offer"));
    const std::string resets = Text(Dump("boss-offer"), "Model BannerStartBoss/DescriptionSmall5");
    for (const CityResetStep& step : CityResetSteps())
        if (step.term) {
            EXPECT_TRUE(Holds(resets, Term(step.term))) << step.term << ": " << resets;
        }

    std::string handOver =
        "wait 9\ntap-object Boss\nwait 0.6\ntap " + At(offer, "Model BannerStartBoss/Ok") + "\nwait 0.6\n";
    for (int i = 0; i < 3; ++i) handOver += "tap " + At(city, "Building_1") + "\nwait 0.5\n";
    const json done = Play(handOver + "wait 2\n");
    const json& game = done["game"];
    const json& zone = game["zoneBuildingDict"]["1"];
    EXPECT_EQ(game["curMoney"], "0");
    EXPECT_FALSE(zone["onBildingZone"].get<bool>());
    EXPECT_FALSE(zone["onAutoHarvest"].get<bool>());
    EXPECT_EQ(zone["OnNumFriends"], 0);
    EXPECT_EQ(game["multiGlobalMafiosoSpeedX2"], 1);
    EXPECT_EQ(game["WatchmanTimer"], 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OffersSayWhatTheyDo, ::testing::Values("English", "Russian"),
                         [](const auto& info) { return info.param; });

} // namespace
