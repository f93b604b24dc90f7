/*
 * Checks how a POSIX locale, the environment or a flag value becomes a language name, and how that
 * name is narrowed to a shipped language. Environment variables belong to the whole process and
 * are not restored, so a test sets or clears all three before it reads them.
 */
#include "platform/localization/DeviceLanguage.h"
#include "platform/localization/LanguageChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DeviceLanguage, PosixLocalesMapToTableNames) {
    struct Case {
        std::string_view locale;
        std::optional<std::string> expected;
    };
    // There are three outcomes: a known code gives a name in any letter case, a well-formed but
    // unlisted one gives nullopt, and text without a language code gives English. "ast" must not
    // be cut to two letters.
    const Case cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"en_GB.UTF-8", "English"},
        {"pt_BR", "Portuguese"},
        {"zh_TW.Big5", "Chinese"},
        {"de", "German"},
        {"TR_tr.utf8", "Turkish"},
        {"sr@latin", std::nullopt},
        {"nl_NL.UTF-8", std::nullopt},
        {"ast_ES", std::nullopt},
        // The unrecognised language is English, as on the device table.
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"r1_XX", "English"},
    };
    for (const auto& c : cases) EXPECT_EQ(loc::languageFromPosixLocale(c.locale), c.expected) << c.locale;
}

TEST(DeviceLanguage, EnvironmentFollowsPosixPrecedence) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    // LC_ALL is set but empty, which counts as unset, so LC_MESSAGES decides.
    EXPECT_EQ(loc::messagesLocaleFromEnvironment(), "fr_FR.UTF-8");
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(loc::messagesLocaleFromEnvironment(), "ja_JP.UTF-8");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(loc::messagesLocaleFromEnvironment(), "ru_RU.UTF-8");
}

TEST(DeviceLanguage, FlagTakesATableNameOrALocaleAndFallsBackToTheEnvironment) {
    EXPECT_EQ(loc::deviceLanguage("Russian"), "Russian");
    EXPECT_EQ(loc::deviceLanguage("japanese"), "Japanese");
    EXPECT_EQ(loc::deviceLanguage("fr_CA.UTF-8"), "French");
    EXPECT_EQ(loc::deviceLanguage("Klingon"), "English") << "not a locale either: unrecognised";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "nl_BE.UTF-8", 1);
    // An empty flag means the environment is asked. "nl" is a real code without a table name,
    // hence nullopt and not English; chooseLanguage supplies the English later.
    EXPECT_EQ(loc::deviceLanguage(""), std::nullopt);
}

TEST(LanguageChoice, DeviceLanguageWhenShippedElseEnglish) {
    const std::vector<std::string> shipped = {"English", "Russian"};
    EXPECT_EQ(loc::chooseLanguage("Russian", shipped), "Russian");
    EXPECT_EQ(loc::chooseLanguage("English", shipped), "English");
    EXPECT_EQ(loc::chooseLanguage("Japanese", shipped), "English");
    EXPECT_EQ(loc::chooseLanguage(std::nullopt, shipped), "English");
    // A broken Russian file leaves Russian out of the shipped list: the player keeps English.
    EXPECT_EQ(loc::chooseLanguage("Russian", std::vector<std::string>{"English"}), "English");
}

} // namespace
