// The settings panel in the whole game, tapped where dumps show its buttons: each choice takes
// effect at once and is there again after a restart.
#include "tests/characters/ScriptedGame.h"

#include "platform/engine/Settings.h"
#include "player/settings/PlayerSettingsFile.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// A test that taps first plays a short script and reads a button's place from the dump it returns,
// then plays a longer script that taps there. Both must reach the panel by the same waits and
// taps, or the place no longer fits.
class SettingsPanel : public ScriptedGame {
protected:
    // A city past the tutorial with zone 1 bought and money whose text shows the notation.
    void SetUp() override {
        ScriptedGame::SetUp();
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.zoneBuildingDict.at(1).onBildingZone = true;
            // Fourteen digits, so in scientific notation this is 1.2345678901234 × 10^13, expected
            // below as 1.23 and e13.
            game.curMoney = BigInteger("12345678901234");
        });
    }
    // With TT_SCREENSHOT_DIR set, a script line that keeps the frame there for looking at.
    static std::string Shot(const std::string& name) {
        // Unset gives null and so an empty string, which leaves a script as it was; when set, the
        // ending newline makes the shot a line of its own.
        const char* folder = std::getenv("TT_SCREENSHOT_DIR");
        return folder ? "shot " + (std::filesystem::path(folder) / name).string() + "\n" : "";
    }
};

TEST_F(SettingsPanel, TappedChoicesTakeEffectAtOnceAndSurviveARestart) {
    const nlohmann::json before = Play("wait 9\n" + Shot("settings-gear.png"));
    ASSERT_TRUE(Visible(before, "ButtonSettings"));
    EXPECT_EQ(before["player"]["sound"], true);
    const std::string open = "wait 9\ntap " + At(before, "ButtonSettings") + "\nwait 1\n";
    const nlohmann::json panel = Play(open + Shot("settings-en.png"));
    ASSERT_TRUE(Visible(panel, "ModelSettings/Panel")) << "the gear opens the panel";
    EXPECT_EQ(Text(panel, "ModelSettings/Sound/Label"), "On");
    EXPECT_EQ(Text(panel, "ModelSettings/Version"), std::string("Version ") + TT_GAME_VERSION);

    // All six places come from the dump taken before the first tap, so the buttons must stay put
    // while their labels change.
    const nlohmann::json changed =
        Play(open + "tap " + At(panel, "ModelSettings/Sound") + "\nwait 0.5\n" + "tap " +
             At(panel, "ModelSettings/VolumeDown") + "\nwait 0.5\n" + "tap " + At(panel, "ModelSettings/Music") +
             "\nwait 0.5\n" + "tap " + At(panel, "ModelSettings/MusicVolumeUp") + "\nwait 0.5\n" + "tap " +
             At(panel, "ModelSettings/Notation") + "\nwait 0.5\n" + "tap " + At(panel, "ModelSettings/Language") +
             "\nwait 0.5\n" + Shot("settings-next.png"));
    EXPECT_EQ(changed["player"]["sound"], false);
    EXPECT_FLOAT_EQ(changed["player"]["soundVolume"].get<float>(), 0.9f);
    EXPECT_EQ(changed["player"]["music"], false);
    EXPECT_FLOAT_EQ(changed["player"]["musicVolume"].get<float>(), 0.6f);
    EXPECT_EQ(Text(changed, "ModelSettings/MusicVolume"), "60%");
    EXPECT_EQ(changed["player"]["notation"], "scientific");
    EXPECT_EQ(changed["player"]["language"], "Finnish");
    // The sound was switched off while the panel was still in English, so the Finnish word shows
    // that a change of language also rewrites labels already set.
    EXPECT_EQ(Text(changed, "ModelSettings/Sound/Label"), "Pois");
    EXPECT_EQ(Text(changed, "ModelSettings/NotationSample"), "1.23<size=70%>e13");
    EXPECT_EQ(Text(changed, "ModelSettings/Header"), "Asetukset");
    // Read as raw text, since parsing would hide how a number was written: the float 0.6 widened
    // to double prints as 0.6000000238418579 and would fail here. The comma or line end after each
    // number rules out further digits.
    std::ifstream file(dir / "data" / "settings.json");
    // The parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("\"musicVolume\": 0.6,"), std::string::npos) << "as set, for a reader:\n" << written;
    EXPECT_NE(written.find("\"soundVolume\": 0.9\n"), std::string::npos) << written;

    // The next start, on the device's own language: everything as the player left it.
    options.language.clear();
    const nlohmann::json again = Play("wait 9\n");
    EXPECT_EQ(again["player"]["sound"], false);
    EXPECT_EQ(again["player"]["music"], false);
    EXPECT_FLOAT_EQ(again["player"]["musicVolume"].get<float>(), 0.6f);
    EXPECT_EQ(again["player"]["notation"], "scientific");
    EXPECT_EQ(again["player"]["language"], "Finnish");
    bool coinsInScientific = false;
    // The counter is found by its text alone, in a run that does not open the panel. The contains
    // check must come first, because a const json object has no defined result for a missing key.
    for (const auto& o : again["objects"])
        if (o.contains("text") && o["text"] == "1.23<size=70%>e13") coinsInScientific = true;
    EXPECT_TRUE(coinsInScientific) << "the money counter uses the notation";
}

// The language button goes round every language we ship, each named in its own words, and back.
TEST_F(SettingsPanel, TheLanguageButtonGoesRoundEveryLanguageInItsOwnName) {
    const nlohmann::json before = Play("wait 9\n");
    const std::string open = "wait 9\ntap " + At(before, "ButtonSettings") + "\nwait 1\n";
    const nlohmann::json panel = Play(open);
    ASSERT_TRUE(Visible(panel, "ModelSettings/Language"));
    // Order matters: entry i is what tap i + 1 must give, starting from English, so the first tap
    // gives Finnish and the thirteenth English again. A new language goes in at its place in the
    // button's order, or the entries after it are off by one.
    const std::vector<std::pair<std::string, std::string>> round = {
        {"Finnish", "Suomi"},       {"French", "Français"},  {"German", "Deutsch"}, {"Italian", "Italiano"},
        {"Japanese", "日本語"},     {"Korean", "한국어"},    {"Polish", "Polski"},  {"Portuguese", "Português"},
        {"Russian", "Русский"},     {"Spanish", "Español"}, {"Turkish", "Türkçe"}, {"Chinese", "中文"},
        {"English", "English"}};
    std::string script = open;
    // The taps belong to one run, so each moves on from the language before; a dump after each tap
    // keeps the steps apart, from language-0.json to language-12.json.
    for (size_t i = 0; i < round.size(); ++i)
        script += "tap " + At(panel, "ModelSettings/Language") + "\nwait 0.4\ndump " +
                  (dir / ("language-" + std::to_string(i) + ".json")).string() + "\n";
    Play(script);
    for (size_t i = 0; i < round.size(); ++i) {
        std::ifstream in(dir / ("language-" + std::to_string(i) + ".json"));
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(dump["player"]["language"], round[i].first) << "tap " << i + 1;
        EXPECT_EQ(Text(dump, "ModelSettings/Language/Label"), round[i].second) << round[i].first;
    }
}

TEST_F(SettingsPanel, ADamagedPlayerSectionFallsBackToTheDefaultsAndKeepsTheOtherKeys) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the game starts. The two player values are bad in different ways: sound has the wrong
    // type, notation is a string outside the choices.
    std::ofstream(dir / "data" / "settings.json")
        << R"({"network": "offline", "player": {"sound": "loud", "notation": "roman"}})";
    const nlohmann::json start = Play("wait 9\n");
    EXPECT_EQ(start["player"]["sound"], true);
    EXPECT_EQ(start["player"]["notation"], "short");
    const nlohmann::json panel = Play("wait 9\ntap " + At(start, "ButtonSettings") + "\nwait 1\n");
    // The tap makes the game write its settings. Sound ends up false because the tap turns over
    // the default true, and roman gives way to short, while network, outside the player section,
    // must come through the rewrite.
    Play("wait 9\ntap " + At(start, "ButtonSettings") + "\nwait 1\ntap " + At(panel, "ModelSettings/Sound") +
         "\nwait 0.5\n");
    std::ifstream in(dir / "data" / "settings.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(file["network"], "offline");
    EXPECT_EQ(file["player"]["sound"], false);
    EXPECT_EQ(file["player"]["notation"], "short");
}

// A value that no choice allows keeps its default and is named; the others are read, and the
// record writes back as the section it came from.
TEST(PlayerSettingsSection, ValuesNoChoiceAllowsKeepTheirDefaultsAndAreNamed) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tt-player-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Neither this file nor the cases name the music keys, so the true and 0.5 expected in the
    // written section come from neither.
    std::ofstream(folder / "defaults.json")
        << R"({"player": {"sound": true, "soundVolume": 1.0, "notation": "short", "language": ""}})";
    // The section is pasted in as the value of player; the rest is what reading must give, with
    // the notice word for word and empty when nothing is refused.
    struct Case {
        const char* section;
        float volume;
        MoneyNotation notation;
        const char* notice;
    };
    // Sound false and Russian differ from the defaults in each row, which shows that good values
    // are still read beside a bad one: 1.5 lies above 1 and gives the default 1, roman gives
    // Short.
    const Case cases[] = {
        {R"({"sound": false, "soundVolume": 0.25, "notation": "engineering", "language": "Russian"})", 0.25f,
         MoneyNotation::Engineering, ""},
        {R"({"sound": false, "soundVolume": 1.5, "language": "Russian"})", 1, MoneyNotation::Short,
         "player.soundVolume is 1.500000, not between 0 and 1"},
        {R"({"sound": false, "notation": "roman", "language": "Russian"})", 1, MoneyNotation::Short,
         "player.notation is \"roman\", expected short, scientific or engineering"},
    };
    for (const Case& c : cases) {
        std::ofstream(folder / "settings.json") << R"({"player": )" << c.section << "}";
        const engine::Settings settings =
            engine::Settings::load((folder / "defaults.json").string(), (folder / "settings.json").string(), "player");
        std::string notice;
        const DataPlayerSettings read = PlayerSettingsFile::Read(settings, notice);
        EXPECT_FALSE(read.sound) << c.section;
        EXPECT_EQ(read.soundVolume, c.volume) << c.section;
        EXPECT_EQ(read.notation, c.notation) << c.section;
        EXPECT_EQ(read.language, "Russian") << c.section;
        EXPECT_EQ(notice, c.notice);
        // The whole object is compared, so a missing or extra key fails too. The volumes 0.25, 1
        // and 0.5 are exact in binary, so their float and double forms are equal.
        const nlohmann::json section = PlayerSettingsFile::Section(read);
        EXPECT_EQ(section, nlohmann::json({{"sound", false},
                                           {"soundVolume", c.volume},
                                           {"music", true},
                                           {"musicVolume", 0.5},
                                           {"notation", std::string(NotationName(c.notation))},
                                           {"language", "Russian"}}));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
