#include "app/Game.h"
#include "app/GameDump.h"
#include "app/Runner.h"
#include "core/ID.h"
#include "core/ProcessorAI.h"
#include "economy/DataGame.h"
#include "economy/DataSaveFiles.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"
#include "ui/banners/StaticInternet.h"
#include "ui/buttons/MonoOnPointerClick.h"
#include "ui/texts/GameLocalization.h"
#include "world/MonoLoad.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60;

struct GameRun : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tt-app-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    app::Options options;

    void SetUp() override {
        fs::remove_all(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 7;
        options.now = "2026-03-01T08:30:00";
    }
    void TearDown() override { fs::remove_all(dir); }
};

// The launch timeline: the level is asked for 1.5 s after start, its bar runs from 0.5 to 1 over
// 5 s, and behaviours may run from 1.5 + 5 + 0.8 s on, never before; quitting saves.
TEST_F(GameRun, StartsTheLevelThroughTheLoaderTimelineAndSavesAtQuit) {
    app::Game game(options);
    game.start();
    EXPECT_EQ(game.scene().index(), 0);
    ASSERT_NE(ID::monoLoad, nullptr);
    EXPECT_FLOAT_EQ(ID::monoLoad->fill(), 0);

    double levelAt = -1, workAt = -1;
    float firstLevelFill = -1;
    while (game.time() < 9) {
        game.frame(kDt);
        if (levelAt < 0 && game.scene().index() == 1)
            levelAt = game.time();
        else if (levelAt >= 0 && firstLevelFill < 0)
            firstLevelFill = ID::monoLoad->fill();
        if (workAt < 0 && ProcessorAI::onWorkStarter) workAt = game.time();
    }
    EXPECT_NEAR(levelAt, 1.5, 2.5 * kDt);
    EXPECT_GE(levelAt, 1.5 - 1e-6);
    EXPECT_FLOAT_EQ(firstLevelFill, 0.5f);
    EXPECT_NEAR(ID::monoLoad->fill(), 1.0f, 1e-4);
    EXPECT_GE(workAt, 1.5 + 5 + 0.8 - 1e-6);
    EXPECT_LT(workAt, 1.5 + 5 + 0.8 + 4 * kDt);

    // The main camera took over from the loading screen's own.
    const engine::SceneObject* mainCamera = game.scene().find(std::string_view("CameraMain"));
    ASSERT_NE(mainCamera, nullptr);
    EXPECT_TRUE(mainCamera->activeInHierarchy());
    EXPECT_TRUE(mainCamera->camera->enabled);
    EXPECT_FALSE(game.scene().find(std::string_view("MonoLoad/CameraLoader"))->activeInHierarchy());

    EXPECT_FALSE(fs::exists(dir / "data" / "DataSave.dat.dat"));
    game.quit();
    EXPECT_TRUE(fs::exists(dir / "data" / "DataSave.dat.dat"));

    const nlohmann::json dump = app::DumpGame(game);
    EXPECT_EQ(dump["scene"], 1);
    EXPECT_EQ(dump["onWorkStarter"], true);
    EXPECT_EQ(dump["deviceTime"], "2026-03-01T08:30:09");
    ASSERT_TRUE(dump["game"].is_object());
    EXPECT_EQ(dump["game"]["curMoney"], "0");
    EXPECT_EQ(dump["game"]["curCrystal"], 150);
    EXPECT_EQ(dump["game"]["zoneBuildingDict"].size(), 9u);
    EXPECT_TRUE(dump["game"]["zoneBuildingDict"]["9"]["pricesUpgrade"].is_string());
    EXPECT_EQ(dump["region"]["iRegion"], 0);
    bool sawBar = false;
    for (const auto& o : dump["objects"]) {
        if (o["path"] != "Canvas/CountersBar") continue;
        sawBar = true;
        EXPECT_NEAR(o["view"][0].get<double>(), 0.5, 1e-4);
        EXPECT_NEAR(o["view"][1].get<double>(), 1230.0 / 1280, 1e-4);
        EXPECT_EQ(o["visible"], true);
    }
    EXPECT_TRUE(sawBar);
}

// A second start reads back what the first one saved, through the same data folder.
TEST_F(GameRun, AGameAwayAndBackMeasuresTheAbsence) {
    app::Game game(options);
    game.start();
    while (game.time() < 2) game.frame(kDt);
    ASSERT_EQ(game.scene().index(), 1);
    game.away(600);
    EXPECT_EQ(app::DumpGame(game)["deviceTime"], "2026-03-01T08:40:02");
    EXPECT_TRUE(fs::exists(dir / "data" / "DataSave.dat.dat"));
}

// The device clock keeps the instant from --now to the save: an absence across the end of summer
// time (the wall clock shows 02:30 summer time, then 02:30 winter time) is the two hours that
// passed, and the save of the repeated hour is not stamped an hour ahead.
TEST_F(GameRun, AnAbsenceAcrossADaylightSavingChangeIsTheTimeThatPassed) {
    struct TimeZone {
        std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
        bool had = std::getenv("TZ") != nullptr;
        TimeZone() { Set("CET-1CEST,M3.5.0,M10.5.0/3"); } // central Europe, with its change rules
        ~TimeZone() { had ? Set(saved.c_str()) : (::unsetenv("TZ"), ::tzset()); }
        static void Set(const char* zone) { ::setenv("TZ", zone, 1), ::tzset(); }
    } zone;
    options.now = "2026-10-25T01:30:00"; // summer time: 23:30 UTC the day before
    app::Game game(options);
    game.start();
    while (game.time() < 2) game.frame(kDt);
    ASSERT_EQ(game.scene().index(), 1);
    const DeviceTime saved = ID::monoAutoSave->place().clock();
    EXPECT_EQ(saved.time_since_epoch(), (std::chrono::sys_days{std::chrono::October / 24 / 2026} +
                                         std::chrono::hours(23) + std::chrono::minutes(30) + std::chrono::seconds(2))
                                            .time_since_epoch());
    game.away(3600);
    EXPECT_EQ(app::DumpGame(game)["deviceTime"], "2026-10-25T02:30:02");
    game.away(3600);
    EXPECT_EQ(app::DumpGame(game)["deviceTime"], "2026-10-25T02:30:02") << "the repeated hour";
    EXPECT_EQ(ID::monoAutoSave->place().clock() - saved, std::chrono::hours(2));
    EXPECT_DOUBLE_EQ(DataGame::Use->tempOfflineSeconds, 7200) << "both absences, measured from the saves";
}

// A start reads the game record once: a member it has to clamp is logged once, not at each read.
TEST_F(GameRun, AStartReadsTheGameRecordOnceAndLogsARepairedMemberOnce) {
    {
        app::Game game(options);
        game.start();
        while (game.time() < 2) game.frame(kDt);
        ASSERT_TRUE(game.save());
    }
    SavePlace place{dir / "data"};
    std::optional<DataSave> record = ReadGameRecord(place);
    ASSERT_TRUE(record);
    record->watchmanTimer = 1e9f; // beyond the watchman's day
    ASSERT_TRUE(WriteGameRecord(place, *record));
    ::testing::internal::CaptureStderr();
    {
        app::Game game(options);
        game.start();
        while (game.time() < 2) game.frame(kDt);
        ASSERT_EQ(game.scene().index(), 1);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    for (std::size_t at = log.find("watchmanTimer"); at != std::string::npos; at = log.find("watchmanTimer", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

bool IsPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    return in && std::string(magic + 1, 3) == "PNG";
}

// The headless runner: a script's shots and dump, then the quit's screenshot and save.
TEST_F(GameRun, HeadlessScriptWritesShotsDumpAndTheLastFrame) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    ASSERT_TRUE(target) << error;
    const std::string loading = (dir / "loading.png").string(), dumpFile = (dir / "early.json").string();
    const app::ScriptParse script = app::ParseScript("wait 0.5\nshot " + loading + "\ndump " + dumpFile +
                                                         "\nwait 8\ntap 0.5 0.5\npress NoSuchButton\nwait 1\n",
                                                     "test.txt");
    ASSERT_TRUE(script.error.empty()) << script.error;
    options.scriptFile = "test.txt";
    options.screenshotFile = (dir / "level.png").string();
    options.dumpFile = (dir / "end.json").string();
    app::Game game(options);
    const int code = app::Runner(game, *target, options, script.script, false).run();
    EXPECT_EQ(code, 2); // the missing button stops the run at its line
    EXPECT_TRUE(IsPng(loading));
    EXPECT_TRUE(IsPng(options.screenshotFile));
    std::ifstream early(dumpFile);
    const nlohmann::json first = nlohmann::json::parse(early);
    EXPECT_EQ(first["scene"], 0);
    EXPECT_TRUE(first["game"].is_null());
    std::ifstream end(options.dumpFile);
    EXPECT_EQ(nlohmann::json::parse(end)["scene"], 1);
    EXPECT_TRUE(fs::exists(dir / "data" / "DataSave.dat.dat"));
    EXPECT_NEAR(game.time(), 8.5 + 0.07, 0.05);
}

// A script's shot or dump that cannot be written is reported and ends the run with 1, as a failed
// --screenshot does; the run itself plays on.
TEST_F(GameRun, AFailedScriptShotOrDumpExitsWithOne) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    ASSERT_TRUE(target) << error;
    for (const char* verb : {"shot", "dump"}) {
        SCOPED_TRACE(verb);
        const app::ScriptParse script = app::ParseScript(
            std::string("wait 0.1\n") + verb + " " + (dir / "no" / "such" / "x").string() + "\nwait 0.1\n", "t.txt");
        ASSERT_TRUE(script.error.empty()) << script.error;
        options.scriptFile = "t.txt";
        app::Game game(options);
        EXPECT_EQ(app::Runner(game, *target, options, script.script, false).run(), 1);
        EXPECT_NEAR(game.time(), 0.2, 0.05);
    }
}

// The text of the scene object at `path` in a dump; empty when it has none.
std::string DumpedText(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path && o.contains("text")) return o["text"];
    return {};
}

// The language comes from --language from the first frame and holds through the level's own
// choice (2 s into the level); money suffixes follow it, and the remote terms of the data folder
// are read again within a second of changing.
TEST_F(GameRun, PlaysInTheLanguageAskedForAndFollowsTheRemoteTerms) {
    const struct {
        const char* language;
        const char* zone4Price;
    } cases[] = {{"Russian", "250<size=70%>\u00a0тыс."}, {"English", "250<size=70%>K"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        options.language = c.language;
        app::Game game(options);
        EXPECT_EQ(GameLocalization().language(), c.language);
        game.start();
        while (game.time() < 9) game.frame(kDt);
        EXPECT_EQ(GameLocalization().language(), c.language);
        EXPECT_EQ(DumpedText(app::DumpGame(game), "Building_4/PriceZone/Text"), c.zone4Price);
    }

    app::Game game(options);
    game.start();
    game.frame(kDt);
    std::ofstream(dir / "data" / "remote_terms.json") << R"({"txt_UI_money_thousand": "k"})";
    for (int i = 0; i < 70; ++i) game.frame(kDt);
    EXPECT_EQ(GameLocalization().translate("txt_UI_money_thousand"), "k");
}

// The settings reach the widgets and services: the network mode, and an opener that only
// records in a headless run; a bad network mode stops the start with a message.
TEST_F(GameRun, HandsTheSettingsToWidgetsAndRejectsABadNetworkMode) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << R"({"network": "offline"})";
    {
        app::Game game(options);
        EXPECT_EQ(StaticInternet::networkMode, engine::NetworkMode::Offline);
        ASSERT_EQ(MonoOnPointerClick::settings, &game.settings());
        ASSERT_EQ(MonoOnPointerClick::opener, &game.opener());
        std::string error;
        EXPECT_TRUE(MonoOnPointerClick::opener->open(game.settings().text("addresses.privacyPolicy"), error));
        auto* recording = dynamic_cast<engine::RecordingAddressOpener*>(&game.opener());
        ASSERT_NE(recording, nullptr);
        EXPECT_EQ(recording->opened.size(), 1u);
    }
    StaticInternet::networkMode = engine::NetworkMode::Auto;
    std::ofstream(dir / "data" / "settings.json") << R"({"network": "sometimes"})";
    try {
        app::Game game(options);
        ADD_FAILURE() << "a bad network mode was taken";
    } catch (const app::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("network"), std::string::npos) << e.what();
    }
}

// The player is told, once per start each, that a damaged save was set aside (naming where it went)
// and that a save could not be written; the game plays on and keeps trying.
TEST_F(GameRun, TheSaveNoticeTellsOfASetAsideSaveAndOfAFailedWrite) {
    const fs::path data = dir / "data";
    {
        app::Game first(options);
        first.start();
        while (first.time() < 3) first.frame(0.05f);
        first.quit();
    }
    fs::copy_file(data / "DataSave.dat.dat", data / "DataSave.dat.dat.bak");
    std::ofstream(data / "DataSave.dat.dat", std::ios::trunc) << "not a save";

    app::Game game(options);
    game.start();
    const engine::SceneObject* plate = nullptr;
    const engine::SceneObject* text = nullptr;
    auto shown = [&] { return plate && plate->activeInHierarchy(); };
    while (game.time() < 7) {
        game.frame(0.05f);
        if (!plate && game.scene().index() == 1) {
            plate = game.scene().find(std::string_view("SaveNotice/Plate"));
            text = game.scene().find(std::string_view("SaveNotice/Plate/Text"));
        }
        EXPECT_FALSE(shown()) << "not over the loading screen";
    }
    ASSERT_NE(text, nullptr);
    while (game.time() < 9 && !shown()) game.frame(0.05f);
    ASSERT_TRUE(shown());
    const std::string aside = (data / "DataSave.dat.dat.damaged-1").string();
    EXPECT_NE(text->text->text.find(aside), std::string::npos) << text->text->text;
    EXPECT_NE(text->text->text.find("previous save was loaded"), std::string::npos) << text->text->text;

    // Something the save cannot remove where its temporary file goes: the write fails.
    fs::create_directories(data / "DataSave.dat.dat.tmp" / "x");
    EXPECT_FALSE(game.save());
    while (game.time() < 30 && text->text->text.find("could not be saved") == std::string::npos) game.frame(0.05f);
    EXPECT_TRUE(shown());
    EXPECT_NE(text->text->text.find("keeps trying"), std::string::npos) << text->text->text;
    const double toldAt = game.time();
    while (game.time() < toldAt + 9) game.frame(0.05f);
    EXPECT_FALSE(shown()) << "it goes after a few seconds";
    EXPECT_FALSE(game.save());
    while (game.time() < toldAt + 12) game.frame(0.05f);
    EXPECT_FALSE(shown()) << "once per start";
    fs::remove_all(data / "DataSave.dat.dat.tmp");
    EXPECT_TRUE(game.save()) << "the next save goes through";
}

// A second game on a data folder in use stops before it reads or writes anything there.
TEST_F(GameRun, ASecondGameOnTheSameDataFolderStops) {
    app::Game first(options);
    const auto listing = [&] {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(dir / "data")) names.push_back(entry.path());
        return names;
    };
    const auto before = listing();
    try {
        app::Game second(options);
        ADD_FAILURE() << "two games ran on one data folder";
    } catch (const app::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("already running with the data folder"), std::string::npos) << e.what();
    }
    EXPECT_EQ(listing(), before);
}

// The data folder removed under a running game: the next save makes it again with both records
// and holds it, so no second game starts there; when another game took the folder meanwhile, this
// one stops with a message rather than write beside it.
TEST_F(GameRun, ADataFolderRemovedWhileTheGameRunsIsMadeAgainAndHeld) {
    const fs::path data = dir / "data";
    app::Game game(options);
    game.start();
    while (!(ProcessorAI::onWorkStarter && DataGame::Use) && game.time() < 20) game.frame(kDt);
    ASSERT_TRUE(game.save());
    fs::remove_all(data);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(game.save());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("was removed while the game ran"), std::string::npos);
    for (const char* name : {"DataSave.dat.dat", "DataSaveStateRegion.dat.dat"})
        EXPECT_TRUE(fs::is_regular_file(data / name)) << name;
    EXPECT_TRUE(ReadSavedGame(SavePlace{data}).region) << "the region record is written too";
    try {
        app::Game second(options);
        ADD_FAILURE() << "a second game started on the folder made again";
    } catch (const app::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
    }

    fs::remove_all(data);
    fs::create_directories(data);
    bool busy = false;
    std::string error;
    const std::unique_ptr<files::FolderLock> other = files::FolderLock::Take(data, busy, error);
    ASSERT_TRUE(other) << error;
    try {
        game.save();
        ADD_FAILURE() << "the game saved into a folder another game holds";
    } catch (const app::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("another game now runs with it"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_empty(data));
}

// A folder where the settings file should be is named, not thrown at the player as a crash.
TEST_F(GameRun, ASettingsFileThatIsAFolderIsNamed) {
    fs::create_directories(dir / "data" / "settings.json");
    try {
        app::Game game(options);
        ADD_FAILURE() << "a folder was read as the settings";
    } catch (const app::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
    }
}

// Developer keys act only with --dev, whether from the keyboard or a script's "key" line.
TEST_F(GameRun, DeveloperKeysOnlyWithDev) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    ASSERT_TRUE(target) << error;
    const app::ScriptParse script = app::ParseScript("wait 8\nkey K\nwait 0.2\n", "keys.txt");
    ASSERT_TRUE(script.error.empty()) << script.error;
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        fs::remove_all(dir);
        options.dev = dev;
        options.scriptFile = "keys.txt";
        app::Game game(options);
        EXPECT_EQ(app::Runner(game, *target, options, script.script, false).run(), 0);
        EXPECT_EQ(app::DumpGame(game)["game"]["curMoney"], dev ? "30000000000000000" : "0");
    }
}

} // namespace
