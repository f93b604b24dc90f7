/*
 * Checks the widgets that put localized or changing text on screen: the language choice, money
 * suffixes, text parameters, the counters bar and the letter-by-letter effect. The cases use the
 * real translations and step time past each widget's delay to see what it shows before and after.
 * GameLocalization is shared between tests, so the fixture sets its language and remote source at
 * the start and restores them at the end. Lines sent to Chief are collected and serve as evidence
 * of how far the language choice has come.
 */
#include "core/Chief.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/localization/DeviceLanguage.h"
#include "tests/ui/buttons/UiSceneFixture.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoChief_Language.h"
#include "ui/texts/MonoTxtParamsInsert.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The shipped translations in the game's package, English to start with, and a level with a Chief
// whose diagnostic lines are kept.
class TextWidgetsTest : public UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        const char* source = std::getenv("TT_SOURCE_DIR");
        root = source ? source : ".";
        GameLocalization().loadFolder(root / "assets/i18n");
        GameLocalization().setLanguage("English");
        GameLocalization().setRemoteSource({});
        // The line arrives as a view, so it is copied into a string of its own. The lambda holds
        // the fixture, which is why TearDown clears Chief::Use.
        chief.debugText2 = [this](std::string_view line) { debug.emplace_back(line); };
        Chief::Use = &chief;
    }
    void TearDown() override {
        UiSceneFixture::TearDown();
        Chief::Use = nullptr;
        GameLocalization().setDeviceLanguage(std::nullopt);
        GameLocalization().setLanguage("English");
        GameLocalization().setRemoteSource({});
    }
    engine::SceneObject& LanguageWidget() {
        auto proto = Object("Language");
        AddScript(*proto, "MonoChief_Language");
        return Instantiate(*proto);
    }
    // A remote terms file with the given switch.
    std::filesystem::path RemoteFile(const std::string& keyOn) {
        auto p = std::filesystem::temp_directory_path() / "tt-ui-remote-terms.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned. A second call overwrites the first file.
        std::ofstream(p) << "{\"AAA_keyOn_Localization\": \"" << keyOn << "\"}";
        return p;
    }
    std::filesystem::path root;
    Chief chief;
    std::vector<std::string> debug;
};

TEST_F(TextWidgetsTest, ARussianDeviceGetsRussianWhateverTheRemoteSwitch) {
    for (const char* keyOn : {"1", "0"}) {
        SCOPED_TRACE(keyOn);
        GameLocalization().setLanguage("English");
        GameLocalization().setDeviceLanguage("Russian");
        GameLocalization().setRemoteSource({RemoteFile(keyOn)});
        engine::SceneObject& o = LanguageWidget();
        auto* w = o.script<MonoChief_Language>();
        // The two waits add up to 2.1 s, so the 2 s mark falls between the checks.
        Seconds(1.9);
        EXPECT_EQ(GameLocalization().language(), "English") << "chosen only after 2 s";
        Seconds(0.2);
        GameLocalization().pollRemote(); // the remote copy arrives
        Frames(3);
        EXPECT_TRUE(w->onLoad);
        EXPECT_EQ(w->AAA_keyOn_Localization, std::stoi(keyOn));
        EXPECT_EQ(w->language, "Russian");
        EXPECT_EQ(GameLocalization().language(), "Russian");
        // The widget goes before the next pass, so that the two do not both choose a language.
        scene.destroy(o);
    }
    EXPECT_EQ(debug.front(), "SetLocalization = Russian");
}

TEST_F(TextWidgetsTest, ADeviceLanguageWeDoNotShipKeepsEnglishAfterTheTimeOut) {
    GameLocalization().setDeviceLanguage(loc::deviceLanguage("nl_NL.UTF-8"));
    LanguageWidget();
    // The time-out falls between 6.9 s and 7.1 s: the 2 s before choosing, then about 5 s of
    // waiting for remote terms, which have no source here.
    Seconds(2 + 4.9);
    EXPECT_EQ(debug.size(), 1u) << "still waiting for the remote terms";
    Seconds(0.2);
    EXPECT_EQ(GameLocalization().language(), "English");
    EXPECT_EQ(debug.back(), "English");
}

TEST_F(TextWidgetsTest, ALanguageWidgetGivesMoneyTextsTheirTranslatedSuffix) {
    GameLocalization().setLanguage("Russian");
    LanguageWidget();
    // Kept as a copy, because the same amount is formatted again after the language has changed.
    const std::string ru = DataValueUtils::BigIntToString(BigIntegerFromU64(12'000));
    GameLocalization().setLanguage("English");
    EXPECT_NE(DataValueUtils::BigIntToString(BigIntegerFromU64(12'000)), ru);
    EXPECT_NE(ru.find(GameLocalization().translate("txt_UI_money_thousand").empty() ? "" : "<size=70%>"),
              std::string::npos);
}

TEST_F(TextWidgetsTest, AProviderEnabledTwiceIsRegisteredOnceAndRedrawsItsTexts) {
    auto proto = Object("Banner");
    AddScript(*proto, "MonoTxtParamsInsert", {{"num_auditor_start", 8}});
    auto des = Object("Des");
    des->text.emplace();
    AddScript(*des, "MonoLocalizedText", {{"term", "txt_banner_auditor_des"}});
    AddChild(*proto, std::move(des));
    const size_t before = GameLocalization().parameterProviderCount();
    engine::SceneObject& o = Instantiate(*proto);
    auto* params = o.script<MonoTxtParamsInsert>();
    params->onEnable();
    EXPECT_EQ(GameLocalization().parameterProviderCount(), before + 1);
    const std::string& shown = o.find("Des")->text->text;
    EXPECT_NE(shown.find("8\u00a0s"), std::string::npos) << shown;
    // A known parameter without a value gives an empty string, while a name this widget does not
    // know gives nullopt.
    EXPECT_EQ(params->GetParameterValue("num_auditor_end"), "");
    EXPECT_EQ(params->GetParameterValue("bossNum0"), std::nullopt);
    // The new value has to reach the text through hiding and showing again, since the text is read
    // only after that.
    params->num_auditor_start = 12;
    o.setActive(false);
    EXPECT_EQ(GameLocalization().parameterProviderCount(), before);
    o.setActive(true);
    EXPECT_NE(o.find("Des")->text->text.find("12\u00a0s"), std::string::npos);
    scene.destroy(o);
    EXPECT_EQ(GameLocalization().parameterProviderCount(), before);
}

TEST_F(TextWidgetsTest, CountersBarShowsMoneyCrystalsAndGangstersFromTheNextFrame) {
    DataGame::Use = std::make_unique<DataGame>();
    auto bar = Object("Counters");
    for (const char* name : {"Coin", "Crystal", "Bandit"}) {
        auto t = Object(name);
        t->text.emplace();
        AddChild(*bar, std::move(t));
    }
    AddScript(*bar, "MonoUI_moneyTable", {{"coinText", "Coin"}, {"crystalText", "Crystal"}, {"banditText", "Bandit"}});
    engine::SceneObject& o = Instantiate(*bar);
    EXPECT_EQ(o.find("Crystal")->text->text, "");
    Frame();
    EXPECT_EQ(o.find("Crystal")->text->text, DataValueUtils::BigIntToString(BigIntegerFromU64(150)));
    EXPECT_EQ(o.find("Coin")->text->text, DataValueUtils::BigIntToString(BigIntegerFromU64(0)));
    DataGame::Use->curMoney = BigIntegerFromU64(2'500'000);
    // Changing the data does not touch the text by itself; the bar picks the new amount up in its
    // next frame.
    EXPECT_EQ(o.find("Coin")->text->text, DataValueUtils::BigIntToString(BigIntegerFromU64(0)));
    Frame();
    EXPECT_EQ(o.find("Coin")->text->text, DataValueUtils::BigIntToString(BigIntegerFromU64(2'500'000)));
    DataGame::Use.reset();
}

TEST_F(TextWidgetsTest, LetterByLetterWaitsForItsTextThenTypesItOut) {
    auto proto = Object("Balloon");
    auto t = Object("Text");
    t->text.emplace();
    AddChild(*proto, std::move(t));
    AddScript(*proto, "MonoTextLetterByLetter", {{"txt", "Text"}, {"timerDelayOutTxt", 0.5}, {"timerWaitChar", 0.1}});
    engine::SceneObject& o = Instantiate(*proto);
    engine::Text& text = *o.find("Text")->text;
    EXPECT_FALSE(text.enabled);
    // This is longer than the 0.5 s delay, yet no typing starts, because the text is still empty.
    // The delay counts from the frame that finds a text.
    Seconds(1);
    text.text = "Да <b>!";
    Frame();
    EXPECT_EQ(text.text, "");
    EXPECT_TRUE(text.enabled);
    Seconds(0.5);
    std::vector<std::string> seen;
    // Sixty frames leave ample time for five steps of 0.1 s. Only changes are recorded, so the
    // list holds each stage once: a Cyrillic letter of two bytes appears whole, and the tag is
    // added in one step with no half-written markup.
    for (int i = 0; i < 60; ++i) {
        Frame();
        if (seen.empty() || seen.back() != text.text) seen.push_back(text.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Д", "Да", "Да ", "Да <b>", "Да <b>!"}));
}

} // namespace
