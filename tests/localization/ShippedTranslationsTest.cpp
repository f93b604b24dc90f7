// Checks of the translation files we ship, as a translator's safety net.
#include "platform/localization/DeviceLanguage.h"
#include "platform/localization/Localization.h"
#include "platform/localization/Placeholders.h"
#include "platform/localization/TermsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Without TT_SOURCE_DIR the path is relative, so the tests then have to run from the top of the
// source tree.
std::filesystem::path i18nFolder() {
    const char* source = std::getenv("TT_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets" / "i18n";
}

// A file that can't be read fails the test but still yields a map, an empty one, so the caller
// goes on without touching absent terms.
loc::TermMap load(std::string_view language) {
    auto file = loc::readTermsFile(i18nFolder() / (std::string(language) + ".json"));
    EXPECT_TRUE(file.terms) << file.error;
    return file.terms ? std::move(*file.terms) : loc::TermMap{};
}

// A translation may need its placeholders in another order than English: sorted, "b, a" and "a, b"
// compare equal. Sorting drops nothing, so a name returned twice for one text and once for the
// other still shows as a difference.
std::vector<std::string> sortedNames(std::string_view text) {
    auto names = loc::placeholderNames(text);
    std::sort(names.begin(), names.end());
    return names;
}

// Compares the two sets both ways: a file named after a language outside the device table fails in
// the first loop, a table language without a file in the second. The list that loadFolder returns
// has to be empty as well.
TEST(ShippedTranslations, EveryDeviceLanguageHasAFileAndEveryFileLoads) {
    loc::Localization package;
    EXPECT_EQ(package.loadFolder(i18nFolder()), std::vector<std::string>{});
    for (const auto& language : package.availableLanguages()) {
        EXPECT_NE(std::find(loc::kDeviceLanguages.begin(), loc::kDeviceLanguages.end(), language),
                  loc::kDeviceLanguages.end())
            << language << ".json is not named after a language of the device table";
    }
    for (std::string_view language : loc::kDeviceLanguages) EXPECT_TRUE(package.hasLanguage(language)) << language;
}

// Every language has exactly English's terms, each with a text and with English's placeholders.
TEST(ShippedTranslations, EveryLanguageHasTheEnglishTermsAndPlaceholders) {
    // Serves only to list the languages; the terms compared below are read straight from each file
    // by load(), one language at a time.
    loc::Localization package;
    package.loadFolder(i18nFolder());
    const auto english = load(loc::kEnglish);
    for (const auto& language : package.availableLanguages()) {
        if (language == loc::kEnglish) continue;
        SCOPED_TRACE(language);
        const auto translated = load(language);
        for (const auto& [term, text] : english) {
            const auto hit = translated.find(term);
            // Reported and skipped, since there is no text to compare; the loop goes on, so one
            // run names every missing term of the language.
            if (hit == translated.end()) {
                ADD_FAILURE() << language << " lacks " << term;
                continue;
            }
            EXPECT_EQ(sortedNames(hit->second), sortedNames(text)) << term;
            EXPECT_FALSE(hit->second.empty()) << term;
        }
        // The other direction: the loop above walks English's terms and can't notice one that only
        // the translation has, such as a term renamed in English but left under its old name here.
        for (const auto& [term, text] : translated) EXPECT_TRUE(english.contains(term)) << "English lacks " << term;
    }
}

TEST(ShippedTranslations, TheGamesOwnTermsAreThere) {
    // Terms that code asks for by name; a miss would put the raw term on screen.
    const char* const terms[] = {"txt_free",
                                 "txt_UI_money_thousand",
                                 "txt_UI_money_million",
                                 "txt_UI_money_billion",
                                 "txt_UI_money_trillion",
                                 "txt_UI_money_quadrillion",
                                 "txt_UI_money_decimalMark",
                                 "txt_BannerPopUpLike_badRating",
                                 "txt_des_boss",
                                 "txt_des_boss_end",
                                 "txt_button_Facebook",
                                 "txt_region_bonus",
                                 "txt_region_description_0",
                                 "txt_region_description_5",
                                 "txt_region_name_0",
                                 "txt_region_name_5",
                                 "txt_region_state_on",
                                 "txt_region_state_can",
                                 "txt_region_state_off",
                                 "txt_minutText",
                                 "txt_banner_ok_boss",
                                 "txt_button_Facebook_Poster",
                                 "txt_push_des_1to7Days",
                                 "txt_push_head_1to7Days",
                                 "txt_push_des_7UpDays",
                                 "txt_push_head_7UpDays",
                                 "txt_boss_reminder",
                                 "txt_training_lessons_00_01",
                                 "txt_training_lessons_00_02",
                                 "txt_training_lessons_00",
                                 "txt_training_lessons_01",
                                 "txt_training_lessons_02",
                                 "txt_training_lessons_031",
                                 "txt_training_lessons_032",
                                 "txt_training_lessons_040",
                                 "txt_training_lessons_04",
                                 "txt_training_lessons_05",
                                 "txt_training_lessons_06",
                                 "txt_training_lessons_072",
                                 "txt_training_lessons_073",
                                 "txt_training_lessons_08",
                                 "txt_training_lessons_091",
                                 "txt_training_lessons_092"};
    // Looking in English is enough, because the test of equal terms above fails for any language
    // that lacks one of them.
    const auto english = load(loc::kEnglish);
    for (const char* term : terms) EXPECT_TRUE(english.contains(term)) << term;
}

TEST(ShippedTranslations, RemoteFileHoldsTheTunedValues) {
    loc::Localization package;
    package.setRemoteSource({i18nFolder() / "remote" / "terms.json"});
    // Counts the callback's runs. The callback is registered before the poll and the count is read
    // right after it, so the remote file has to be taken in within pollRemote() itself, with a
    // single refresh for the whole file.
    int refreshes = 0;
    package.onRefresh([&] { ++refreshes; });
    package.pollRemote();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(package.integerTerm("AAA_keyOn_Localization"), 1);
    EXPECT_EQ(package.integerTerm("chance_Ad_IronSource"), 80);
    EXPECT_EQ(package.integerTerm("chance_Ad_MyTarget"), 20);
}

} // namespace
