/*
 * Checks the small services around the game: the device clock, pause and focus events, settings,
 * web addresses, reachability and the data folder. Bad input is reported in different ways, which
 * the tests pin down: the parsers return an empty result, Settings throws an AssetError naming
 * file and field, and the opener and data folder fill an error text. Tests that need files write
 * them to a TempFolder of their own. The last test changes the environment of the whole process
 * and has to put it back.
 */
#include "tests/engine/EngineFixtures.h"

#include "platform/engine/AddressOpener.h"
#include "platform/engine/AppLife.h"
#include "platform/engine/AssetError.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Reachability.h"
#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

TEST(DeviceClock, AnInjectedClockMovesOnlyByGameTimeAndSkips) {
    const auto start = parseLocalDateTime("2024-02-28T23:59:30");
    // Stops the test here if the text did not parse, because the next line dereferences the
    // optional.
    ASSERT_TRUE(start);
    DeviceClock clock(*start);
    EXPECT_TRUE(clock.injected());
    clock.tick(45);
    EXPECT_EQ(formatLocalDateTime(clock.nowLocal()), "2024-02-29T00:00:15"); // a leap day
    // One day of 86400 seconds on from 29 February 00:00:15 lands on 1 March at the same time of
    // day.
    clock.skip(86400);
    EXPECT_EQ(clock.nowLocal(), (LocalDateTime{2024, 3, 1, 0, 0, 15}));

    DeviceClock system;
    const double before = system.utcSeconds();
    system.tick(3600); // the system clock is not moved by game time
    // Real time does pass between the two readings, so the bound is loose, yet far below the 3600
    // seconds that tick would have added.
    EXPECT_LT(system.utcSeconds() - before, 60);
}

// The parser is strict about both form and calendar: 2023 has no 29 February, hour 24 is refused,
// the T and two-digit fields are required, and a stray letter in the seconds fails the whole text.
// 2000 is a leap year because it divides by 400.
TEST(DeviceClock, OnlyRealDatesAndTimesParse) {
    for (const char* bad : {"2023-02-29T10:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00", "2024-01-01 10:00:00",
                            "2024-1-01T10:00:00", "", "2024-01-01T10:00:0x"})
        EXPECT_FALSE(parseLocalDateTime(bad)) << bad;
    EXPECT_TRUE(parseLocalDateTime("2000-02-29T12:34:56"));
}

TEST(AppLife, PauseAndResumeNotifyOnChangeAndTimeScaleScales) {
    AppLife life;
    std::vector<AppLife::Event> seen;
    // Declared before the subscription because the handler captures it by reference and reads it
    // only when an event arrives, after subscribe has returned the id.
    int id = 0;
    id = life.subscribe([&](AppLife::Event e) {
        seen.push_back(e);
        // Unsubscribing from inside the running handler has to work, so the list of subscribers
        // may change while an event is being delivered.
        if (e == AppLife::Event::Focus) life.unsubscribe(id);
    });
    life.resume(); // not paused: nothing
    life.pause();
    // The second pause changes nothing and so sends no event; seen holds a single Pause.
    life.pause();
    life.resume();
    life.focus();
    life.focus(); // unsubscribed by the first focus
    EXPECT_EQ(seen,
              (std::vector<AppLife::Event>{AppLife::Event::Pause, AppLife::Event::Resume, AppLife::Event::Focus}));
    life.setTimeScale(0);
    EXPECT_FLOAT_EQ(life.scaled(0.016f), 0);
    // A negative scale reads back as 0, so game time can stand still but not run backwards.
    life.setTimeScale(-1);
    EXPECT_FLOAT_EQ(life.timeScale(), 0);
}

TEST(Settings, TheDataFolderFileOverridesDefaultsKeyByKey) {
    TempFolder folder;
    const std::string defaults = folder.write("defaults.json", R"({"network": "auto",
        "addresses": {"storePage": "https://store.example/a", "privacyPolicy": "https://site.example/p"}})");
    const std::string override =
        folder.write("settings.json", R"({"addresses": {"storePage": "https://store.example/b"}})");
    const Settings settings = Settings::load(defaults, override);
    EXPECT_EQ(settings.text("addresses.storePage"), "https://store.example/b");
    EXPECT_EQ(settings.text("addresses.privacyPolicy"), "https://site.example/p");
    // A missing override file is not an error; the defaults simply stand.
    EXPECT_EQ(Settings::load(defaults, (folder.path / "absent.json").string()).text("addresses.storePage"),
              "https://store.example/a");
    try {
        // A key in neither file throws, and the error carries the full dotted path. ADD_FAILURE is
        // reached only if nothing was thrown.
        settings.text("ads.key");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.field(), "ads.key");
    }

    // A decimal setting written as a whole number is still that number; a whole one takes no fraction.
    const std::string numbers = folder.write("numbers.json", R"({"volume": 0.5, "count": 3})");
    // The default's type decides what an override may hold: volume is 0.5 by default and accepts
    // 1, count is 3 and accepts 4 but not 1.5.
    const Settings whole = Settings::load(numbers, folder.write("whole.json", R"({"volume": 1, "count": 4})"));
    EXPECT_EQ(whole.values().at("volume"), 1);
    EXPECT_EQ(whole.values().at("count"), 4);
    try {
        Settings::load(numbers, folder.write("fraction.json", R"({"count": 1.5})"));
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.field(), "count");
    }

    struct Case {
        std::string text, field;
    };
    // The first row gives a number where the default is text, the second a key the defaults do not
    // have, so a misspelt setting is reported rather than ignored. The others are not valid
    // settings text at all.
    for (const Case& c : std::vector<Case>{{R"({"network": 1})", "network"},
                                           {R"({"addresses": {"shop": "x"}})", "addresses.shop"},
                                           {R"({"network": )", ""},
                                           // Nested 60 000 deep: a clear error, not a stack overflow.
                                           {R"({"network": )" + std::string(60000, '[') +
                                                std::string(60000, ']') + "}",
                                            ""}}) {
        const std::string bad = folder.write("bad.json", c.text);
        try {
            Settings::load(defaults, bad);
            ADD_FAILURE() << c.text;
        } catch (const AssetError& e) {
            // The error must name the override file, not the defaults it was merged with.
            EXPECT_EQ(e.file(), bad);
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

// Reads the real settings file from the source tree, so an edit that breaks an address or the
// network word fails here.
TEST(Settings, TheShippedDefaultsHoldTheAddressesAndAValidNetworkMode) {
    const Settings settings = Settings::load(sourceDir() + "/assets/settings.json", "");
    for (const char* key : {"addresses.storePage", "addresses.privacyPolicy", "addresses.termsOfUse"})
        EXPECT_TRUE(isOpenableAddress(settings.text(key))) << key;
    EXPECT_TRUE(parseNetworkMode(settings.text("network")));
}

// The recording opener keeps the accepted addresses in a list, so the final check also proves that
// no refused one got through. Refused are other schemes, an option-like word, a local path, an
// address without a host and one with a space.
TEST(AddressOpener, OnlyWebAddressesAreHandedOn) {
    RecordingAddressOpener opener;
    std::string error;
    EXPECT_TRUE(opener.open("https://store.example/app?id=1", error));
    for (const char* bad :
         {"file:///etc/passwd", "--help", "https://", "https://a b", "javascript:alert(1)", "/bin/sh"}) {
        EXPECT_FALSE(opener.open(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://store.example/app?id=1"}));
}

TEST(Reachability, TheSettingFixesTheAnswer) {
    EXPECT_TRUE(networkReachable(NetworkMode::Online));
    EXPECT_FALSE(networkReachable(NetworkMode::Offline));
    EXPECT_EQ(parseNetworkMode("offline"), NetworkMode::Offline);
    // An unknown word gives an empty result instead of falling back to some mode.
    EXPECT_FALSE(parseNetworkMode("maybe"));
}

TEST(DataFolder, TheOverrideWinsAndIsCreated) {
    TempFolder folder;
    std::string error;
    // Neither a nor b exists yet, so the whole chain of folders has to be created.
    const std::string dir = (folder.path / "a" / "b").string();
    EXPECT_EQ(openDataFolder(dir, error), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));

    // An ordinary file cannot serve as the folder: the result is empty and the message contains
    // the path.
    const std::string file = folder.write("file", "x");
    EXPECT_TRUE(openDataFolder(file, error).empty());
    EXPECT_NE(error.find(file), std::string::npos);
}

TEST(DataFolder, XdgDataHomeThenHome) {
    TempFolder folder;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The values are copied into strings because setenv may invalidate the pointers getenv
    // returned. Below, oldXdg is only tested for null.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const auto home = folder.path / "home";
    ::setenv("HOME", home.c_str(), 1);
    std::string error;
    ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    EXPECT_EQ(openDataFolder("", error), (folder.path / "turf-tycoon").string());
    ::setenv("XDG_DATA_HOME", "relative/path", 1); // not absolute: ignored
    EXPECT_EQ(openDataFolder("", error), (home / ".local" / "share" / "turf-tycoon").string());
    ::setenv("HOME", savedHome.c_str(), 1);
    // A variable that was not set must be removed again, since setting it to an empty text is not
    // the same as leaving it unset.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
