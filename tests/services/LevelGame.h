#pragma once

#include "app/Game.h"
#include "core/ID.h"
#include "core/ProcessorAI.h"
#include "economy/DataGame.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"
#include "services/ads/AdsServices.h"
#include "tests/PastTutorial.h"
#include "ui/texts/GameLocalization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// The whole game, headless, played up to the moment behaviours run in the level, with the
// adverts ending as `outcome` says. Shared by the advert and the level chief tests.
class LevelGame : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    void StartLevel(AdViewerOutcome outcome = AdViewerOutcome::Watched, const std::string& language = "English") {
        dir =
            std::filesystem::temp_directory_path() / ("tt-level-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        outcome_ = outcome;
        language_ = language;
        options = {};
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 11;
        options.now = "2026-03-01T08:30:00";
        if (pastTutorial) {
            ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now));
        }
        Launch();
        while (!ProcessorAI::onWorkStarter && game->time() < 20) Frame();
        ASSERT_TRUE(ProcessorAI::onWorkStarter);
    }
    // A new game on the same data folder, at the device time `now`, not yet run a frame.
    void Restart(const std::string& now) {
        game.reset();
        options.now = now;
        Launch();
    }
    void Launch() {
        game = std::make_unique<app::Game>(options);
        // Each game has a session of its own: what the test fixes goes into that one.
        AdsServices::SetOutcome(outcome_);
        GameLocalization().setLanguage(language_);
        game->start();
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    void Frame() { game->frame(kDt); }
    // Whether StartLevel begins from a game whose tutorial is over (else a brand-new one).
    bool pastTutorial = true;
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kDt) Frame();
    }
    // Runs until `done` holds, at most `seconds`; whether it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // An active object of that name, or null.
    engine::SceneObject* Shown(const std::string& name) {
        engine::SceneObject* o = game->scene().findByName(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }

    DataGame& data() { return *DataGame::Use; }
    ParamsZoneBuilding& zone(int z) { return data().zoneBuildingDict.at(z); }

    // A screenshot of the current frame for looking at by eye.
    void Screenshot(const std::string& file) {
        std::string error;
        auto target = present::openHeadless({}, error);
        ASSERT_TRUE(target) << error;
        const present::OutputSize size = target->outputSize();
        target->draw(engine::buildDrawList(game->scene(), size.width, size.height));
        ASSERT_TRUE(target->screenshot(file, error)) << error;
    }

    std::filesystem::path dir;
    app::Options options;
    std::unique_ptr<app::Game> game;
    AdViewerOutcome outcome_ = AdViewerOutcome::Watched;
    std::string language_ = "English";
};
