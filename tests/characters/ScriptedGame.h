#pragma once

#include "app/Game.h"
#include "app/GameDump.h"
#include "app/Runner.h"
#include "core/ProcessorAI.h"
#include "economy/DataGame.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"
#include "tests/PastTutorial.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

// The real game in-process, played by a headless script as the command line plays it
// (turf-tycoon --headless --ads … --script … --dump …), from a saved game that Prepare sets up.
// Shared by the visiting characters' tests.
class ScriptedGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("tt-scripted-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 11;
        options.now = "2026-03-01T08:30:00";
        options.language = "English";
        // A city past the tutorial, as the characters' offers expect; Prepare keeps it so.
        ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A fresh game played up to the level, changed by `change`, and quit (which saves). The next
    // run starts a minute later on the device's clock.
    void Prepare(const std::function<void(DataGame&)>& change) {
        {
            app::Game game(options);
            game.start();
            while (!(ProcessorAI::onWorkStarter && DataGame::Use) && game.time() < 20) game.frame(1.0f / 60);
            ASSERT_TRUE(DataGame::Use) << "the level did not start";
            change(*DataGame::Use);
            game.quit();
        }
        options.now = "2026-03-01T08:31:00";
    }

    // Plays `script` (the lines of a script file) with the adverts ending as `ads`, and answers
    // the dump written at the quit. The run must end with code 0.
    nlohmann::json Play(const std::string& script, app::AdsOutcome ads = app::AdsOutcome::Watched) {
        const app::ScriptParse parsed = app::ParseScript(script, "test.txt");
        EXPECT_EQ(parsed.error, "");
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        options.ads = ads;
        options.scriptFile = "test.txt";
        options.dumpFile = (dir / "end.json").string();
        int code = -1;
        {
            app::Game game(options);
            code = app::Runner(game, *target, options, parsed.script, false).run();
        }
        EXPECT_EQ(code, 0);
        std::ifstream in(options.dumpFile);
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The dumped active object at `path`, or null.
    static const nlohmann::json* Object(const nlohmann::json& dump, const std::string& path) {
        if (!dump.contains("objects")) return nullptr;
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return &o;
        return nullptr;
    }
    static bool Visible(const nlohmann::json& dump, const std::string& path) {
        const nlohmann::json* o = Object(dump, path);
        return o && (*o)["visible"].get<bool>();
    }
    // The text the object shows, or "" when it is absent or shows none.
    static std::string Text(const nlohmann::json& dump, const std::string& path) {
        const nlohmann::json* o = Object(dump, path);
        return o ? o->value("text", "") : "";
    }
    // "X Y": the view point of the object's centre, as a tap line takes it.
    static std::string At(const nlohmann::json& dump, const std::string& path) {
        const nlohmann::json* o = Object(dump, path);
        if (!o) return "0.5 0.5";
        return std::to_string((*o)["view"][0].get<double>()) + " " + std::to_string((*o)["view"][1].get<double>());
    }

    std::filesystem::path dir;
    app::Options options;
};
