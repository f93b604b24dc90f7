/*
 * Drives loc::Localization with small JSON files written to a temporary folder, from plain lookup
 * to the polled remote file. The base fixture loads English and Russian before each test, and its
 * Log receives what the package reports, so tests can count messages as well as check results.
 * FixedProvider and ScreenText play the parameter sources and on-screen texts, and the package is
 * handed their addresses. RemoteTest adds two candidate paths for the remote file, where a change
 * takes effect only at the next pollRemote().
 */
#include "platform/localization/Localization.h"

#include "platform/localization/TermsFile.h"
#include "tests/localization/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Log {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    // The returned function captures this, so the Log must stay where it is for as long as
    // anything holds the sink.
    loc::LogSink sink() {
        return [this](std::string_view line, bool error) { (error ? errors : lines).emplace_back(line); };
    }
};

// Knows exactly one name. For any other it returns nullopt, which is different from an empty
// value: the placeholder then stays in the text.
struct FixedProvider : loc::ParameterProvider {
    std::string name, value;
    FixedProvider(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    std::optional<std::string> parameterValue(std::string_view asked) const override {
        if (asked == name) return value;
        return std::nullopt;
    }
};

// Keeps the last text and counts the calls, so a test can tell a redraw with the same text from no
// redraw.
struct ScreenText : loc::LocalizedText {
    std::string key, shown;
    int redraws = 0;
    explicit ScreenText(std::string k) : key(std::move(k)) {}
    std::string_view term() const override { return key; }
    void showLocalized(std::string_view text) override {
        shown = text;
        ++redraws;
    }
};

class LocalizationTest : public ::testing::Test {
protected:
    // Russian has no txt_only_en, which gives the fallback test a term that only English can
    // answer.
    void SetUp() override {
        folder.write("English.json", R"({"txt_hello": "Hello, boss", "txt_only_en": "Only English",
                                         "txt_pay": "Pay {num0} of {num1}", "chance_Ad_IronSource": "80"})");
        folder.write("Russian.json", R"({"txt_hello": "Привет, босс", "txt_pay": "Плати {num0} из {num1}"})");
        // loadFolder() returns the errors it met, so an empty list means both files were accepted.
        EXPECT_TRUE(package.loadFolder(folder.path()).empty());
    }

    TempFolder folder;
    Log log;
    // Declared after log because members are built in order and destroyed in reverse: the sink's
    // target exists before the package and outlives it.
    loc::Localization package{log.sink()};
};

TEST_F(LocalizationTest, FallsBackFromCurrentLanguageToEnglishToTheTermAndLogsEachMissOnce) {
    // English is current before any setLanguage() call.
    EXPECT_EQ(package.language(), "English");
    ASSERT_TRUE(package.setLanguage("Russian"));

    EXPECT_EQ(package.translate("txt_hello"), "Привет, босс");
    EXPECT_EQ(package.translate("txt_only_en"), "Only English");
    EXPECT_EQ(package.translate("txt_nowhere"), "txt_nowhere");
    EXPECT_EQ(package.translate(""), "");
    // The two lines are for txt_only_en, missing in Russian, and txt_nowhere, missing everywhere.
    // The empty term comes back empty without a line.
    EXPECT_EQ(log.lines.size(), 2u);

    package.translate("txt_only_en");
    package.translate("txt_nowhere");
    EXPECT_EQ(log.lines.size(), 2u) << "a missing term is reported once";
}

TEST_F(LocalizationTest, LanguagesAvailableAndUnavailable) {
    EXPECT_EQ(package.availableLanguages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_TRUE(package.hasLanguage("Russian"));
    EXPECT_FALSE(package.hasLanguage("German"));
    // A refused language returns false and leaves the current one in place, as the next check
    // shows.
    EXPECT_FALSE(package.setLanguage("German"));
    EXPECT_EQ(package.language(), "English");
}

TEST_F(LocalizationTest, ParametersComeFromSeveralProvidersAndUnknownOnesStay) {
    FixedProvider first("num0", "3"), second("num1", "5");
    package.addParameterProvider(&first);
    package.addParameterProvider(&second);
    // localize() translates and then fills: first answers num0 with 3, second answers num1 with 5.
    EXPECT_EQ(package.localize("txt_pay"), "Pay 3 of 5");

    package.removeParameterProvider(&second);
    // With second gone nobody knows num1, so its braces stay in the text while num0 is still
    // filled.
    EXPECT_EQ(package.localize("txt_pay"), "Pay 3 of {num1}");
    EXPECT_EQ(package.translate("txt_pay"), "Pay {num0} of {num1}") << "translate() leaves placeholders";
}

TEST_F(LocalizationTest, AProviderAddedTwiceIsRegisteredOnce) {
    FixedProvider provider("num0", "1");
    package.addParameterProvider(&provider);
    package.addParameterProvider(&provider);
    // Registration goes by address, so one removal is enough to bring the count back to zero.
    EXPECT_EQ(package.parameterProviderCount(), 1u);
    package.removeParameterProvider(&provider);
    EXPECT_EQ(package.parameterProviderCount(), 0u);
}

TEST_F(LocalizationTest, RelocalizeAllRedrawsTextsAndLanguageChangeDoesItToo) {
    ScreenText hello("txt_hello"), pay("txt_pay");
    FixedProvider provider("num0", "7");
    package.addLocalizedText(&hello);
    package.addLocalizedText(&pay);
    package.addParameterProvider(&provider);
    package.relocalizeAll();
    EXPECT_EQ(hello.shown, "Hello, boss");
    // The only provider knows num0, so {num1} stays.
    EXPECT_EQ(pay.shown, "Pay 7 of {num1}");

    package.removeLocalizedText(&pay);
    package.setLanguage("Russian");
    // No relocalizeAll() here: setLanguage() redraws the registered texts itself.
    EXPECT_EQ(hello.shown, "Привет, босс");
    // The single redraw comes from relocalizeAll(), so adding a text does not draw it.
    EXPECT_EQ(pay.redraws, 1) << "a removed text is left alone";
}

TEST_F(LocalizationTest, ATextRemovingAnotherDuringThePassIsSafe) {
    ScreenText second("txt_hello");
    // Unregisters itself and its victim from inside showLocalized(), that is, while
    // relocalizeAll() is still going through the registered texts.
    struct Remover : ScreenText {
        loc::Localization* package;
        ScreenText* victim;
        Remover(loc::Localization* p, ScreenText* v) : ScreenText("txt_hello"), package(p), victim(v) {}
        void showLocalized(std::string_view text) override {
            // Calls the base version, not itself, so that the redraw is counted.
            ScreenText::showLocalized(text);
            package->removeLocalizedText(this);
            package->removeLocalizedText(victim);
        }
    } remover(&package, &second);
    package.addLocalizedText(&remover);
    package.addLocalizedText(&second);
    package.relocalizeAll();
    package.relocalizeAll();
    // The remover is registered first and so is drawn before second. Its removals count at once:
    // second is skipped in the same pass, and the next pass finds neither text.
    EXPECT_EQ(remover.redraws, 1);
    EXPECT_EQ(second.redraws, 0);
}

TEST_F(LocalizationTest, AMalformedFileIsNamedAndTheGameKeepsEnglish) {
    const auto broken = folder.write("German.json", "{\"txt_hello\": \"Hallo\",\n \"txt_pay\": }");
    // 42.5 is valid JSON but neither a string nor a whole number, so the file is refused and the
    // term named.
    folder.write("French.json", R"({"txt_hello": 42.5})");
    // A second package is needed because the fixture's one loaded the folder before the two bad
    // files were there. It shares the same log.
    loc::Localization fresh{log.sink()};
    const auto errors = fresh.loadFolder(folder.path());

    ASSERT_EQ(errors.size(), 2u);
    // French comes before German although German was written first: errors follow the file names,
    // not the order of creation.
    EXPECT_NE(errors[0].find("French.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("txt_hello"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(broken.string()), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("line 2"), std::string::npos) << errors[1];
    // Each error goes both to the caller and to the sink, in the same order.
    EXPECT_EQ(log.errors, errors);

    // A bad file adds no language at all, not even the terms before the fault, such as German's
    // txt_hello.
    EXPECT_EQ(fresh.availableLanguages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_FALSE(fresh.setLanguage("German"));
    EXPECT_EQ(fresh.translate("txt_hello"), "Hello, boss");
}

TEST_F(LocalizationTest, IntegerTermsParseOnlyWholeNumbers) {
    folder.write("Numbers.json", R"({"a": "20", "b": "-3", "c": "12abc", "d": "", "e": 7})");
    // The result is an error if there is one, so false means the file was loaded.
    ASSERT_FALSE(package.loadLanguageFile(folder.path() / "Numbers.json"));
    // The language takes its name from the file name without the extension.
    ASSERT_TRUE(package.setLanguage("Numbers"));
    EXPECT_EQ(package.integerTerm("a"), 20);
    EXPECT_EQ(package.integerTerm("b"), -3);
    // Trailing characters make the whole term invalid; it is not cut down to 12.
    EXPECT_EQ(package.integerTerm("c"), std::nullopt);
    EXPECT_EQ(package.integerTerm("d"), std::nullopt);
    // A whole JSON number is accepted like a quoted one.
    EXPECT_EQ(package.integerTerm("e"), 7);
    EXPECT_EQ(package.integerTerm("AAA_keyOn_Localization"), std::nullopt);
}

// The remote file, polled the way the game does; mtimes are set by hand so that the test does not
// depend on the file system's clock resolution.
class RemoteTest : public LocalizationTest {
protected:
    void writeRemote(const std::filesystem::path& file, std::string_view text, int secondsLater) {
        // The temporary stream closes at the end of this statement. The time must be set after
        // that, or the write would replace it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        std::filesystem::last_write_time(file, base + std::chrono::seconds(secondsLater));
    }

    // An hour back, so that base plus the few seconds the tests add still lies in the past.
    std::filesystem::file_time_type base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::path shipped = folder.path() / "remote" / "terms.json";
    std::filesystem::path override_ = folder.path() / "data" / "remote_terms.json";
    int refreshes = 0;
};

TEST_F(RemoteTest, RaisesRefreshOnFirstLoadAndOnEveryChange) {
    // writeRemote() makes no folders, so both parents must exist before it is called.
    std::filesystem::create_directories(shipped.parent_path());
    std::filesystem::create_directories(override_.parent_path());
    writeRemote(shipped, R"({"AAA_keyOn_Localization": 1, "chance_Ad_IronSource": "70"})", 0);
    package.setRemoteSource({override_, shipped});
    package.onRefresh([&] { ++refreshes; });
    ScreenText chance("chance_Ad_IronSource");
    package.addLocalizedText(&chance);

    // Setting the source reads nothing; the first poll does.
    EXPECT_FALSE(package.remoteLoaded());
    package.pollRemote();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(package.remoteLoaded());
    EXPECT_EQ(package.integerTerm("AAA_keyOn_Localization"), 1);
    // English.json says 80 for this term and the remote file 70.
    EXPECT_EQ(package.integerTerm("chance_Ad_IronSource"), 70) << "remote terms win over translations";
    EXPECT_EQ(chance.shown, "70") << "texts are redrawn before subscribers hear of it";

    package.pollRemote();
    EXPECT_EQ(refreshes, 1) << "unchanged file, no event";

    // The time stamp moves from 0 to 10 seconds, which marks the file as changed for the next
    // poll.
    writeRemote(shipped, R"({"AAA_keyOn_Localization": 0, "chance_Ad_IronSource": "50"})", 10);
    package.pollRemote();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(package.integerTerm("chance_Ad_IronSource"), 50);

    // The data folder's copy overrides the shipped one, and removing it goes back to the shipped one.
    writeRemote(override_, R"({"chance_Ad_IronSource": "90"})", 5);
    package.pollRemote();
    // The copy is stamped 5, older than the shipped file's 10, and still wins: the order given to
    // setRemoteSource() decides, not the age.
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(package.integerTerm("chance_Ad_IronSource"), 90);
    // The sources are not merged. The copy lacks this term, so the shipped file's value is gone
    // too.
    EXPECT_EQ(package.integerTerm("AAA_keyOn_Localization"), std::nullopt);
    std::filesystem::remove(override_);
    package.pollRemote();
    // Falling back to the other file counts as a change and raises the event again.
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(package.integerTerm("chance_Ad_IronSource"), 50);
}

TEST_F(RemoteTest, ABrokenRemoteFileKeepsTheLastGoodTermsAndRaisesNothing) {
    std::filesystem::create_directories(shipped.parent_path());
    writeRemote(shipped, R"({"chance_Ad_MyTarget": "20"})", 0);
    package.setRemoteSource({shipped});
    const auto id = package.onRefresh([&] { ++refreshes; });
    package.pollRemote();

    writeRemote(shipped, R"({"chance_Ad_MyTarget": )", 10);
    package.pollRemote();
    package.pollRemote();
    // The one refresh is from the good first load; neither poll of the broken file adds another.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(package.integerTerm("chance_Ad_MyTarget"), 20);
    ASSERT_EQ(log.errors.size(), 1u) << "reported once per change";
    EXPECT_NE(log.errors[0].find("terms.json"), std::string::npos);

    writeRemote(shipped, R"({"chance_Ad_MyTarget": "35"})", 20);
    package.offRefresh(id);
    package.pollRemote();
    // Only the callback is gone: the poll still takes in the new terms, as the value 35 shows.
    EXPECT_EQ(refreshes, 1) << "unsubscribed";
    EXPECT_EQ(package.integerTerm("chance_Ad_MyTarget"), 35);
}

// What comes from outside is bounded: a text too long for any screen is left out with one log line,
// a file too large or no regular file is not read at all.
TEST_F(RemoteTest, OversizedTermsAndFilesThatAreNotFilesAreLeftOutWithOneLine) {
    std::filesystem::create_directories(shipped.parent_path());
    std::filesystem::create_directories(override_); // a folder where the data folder's copy goes
    // One byte over the limit, the shortest text that must be refused.
    const std::string longText(loc::kMaxTermBytes + 1, 'x');
    writeRemote(shipped, R"({"txt_hello": ")" + longText + R"(", "chance_Ad_MyTarget": "20"})", 0);
    package.setRemoteSource({override_, shipped});
    ScreenText hello("txt_hello");
    package.addLocalizedText(&hello);
    package.pollRemote();
    package.pollRemote();
    EXPECT_EQ(hello.shown, "Hello, boss") << "the translation stays";
    // Only the long term is dropped; its neighbour in the same file is still taken.
    EXPECT_EQ(package.integerTerm("chance_Ad_MyTarget"), 20);
    // Two polls, two lines: one for the folder in the copy's place, after which the shipped file
    // is read, and one for the long term.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("remote_terms.json: cannot be read: is not a regular file"), std::string::npos)
        << log.errors[0];
    EXPECT_NE(log.errors[1].find("\"txt_hello\""), std::string::npos) << log.errors[1];

    // The value alone fills the size limit, so the JSON around it puts the file over.
    writeRemote(shipped, "{\"t\": \"" + std::string(loc::kMaxTermsFileBytes, 'y') + "\"}", 10);
    package.pollRemote();
    EXPECT_EQ(package.integerTerm("chance_Ad_MyTarget"), 20) << "the last good terms stay";
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_NE(log.errors[2].find("is larger than"), std::string::npos) << log.errors[2];
}

// Nothing creates either folder in this test, so both candidates are missing.
TEST_F(RemoteTest, NoRemoteFileMeansNoEvent) {
    package.setRemoteSource({override_, shipped});
    package.onRefresh([&] { ++refreshes; });
    package.pollRemote();
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(package.remoteLoaded());
}

} // namespace
