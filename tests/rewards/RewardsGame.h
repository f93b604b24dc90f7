#pragma once

#include "app/Game.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/ProcessorAI.h"
#include "core/input/PointerInput.h"
#include "core/input/ScreenView.h"
#include "economy/DataGame.h"
#include "platform/engine/Scene.h"
#include "services/ads/AdsServices.h"
#include "tests/PastTutorial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// The whole game in-process on a fresh data folder, fed touches through the same pointer path as
// the window and the script's `tap`, at view points of the main camera.
class RewardsGame : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tt-rewards-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    app::Options options;
    std::unique_ptr<app::Game> game;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 11;
        options.now = "2026-03-01T08:30:00";
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }

    // Callers stop at a fatal failure (ASSERT_NO_FATAL_FAILURE(Start())).
    void Start(AdViewerOutcome ads = AdViewerOutcome::Watched) {
        if (pastTutorial) {
            ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now));
        }
        game = std::make_unique<app::Game>(options);
        // The game's own session takes the advert ending.
        AdsServices::SetOutcome(ads);
        game->start();
        auto running = [this] { return game->scene().index() == 1 && ProcessorAI::onWorkStarter && DataGame::Use; };
        for (int i = 0; i < 60 * 20 && !running(); ++i) Frame();
        ASSERT_TRUE(running()) << "at " << game->time() << " s";
        Seconds(1.5); // the buildings' start routines
    }
    // Whether Start begins from a game whose tutorial is over (else a brand-new one).
    bool pastTutorial = true;
    void Frame(float dt = kDt) {
        game->pointer().Clear();
        game->frame(dt);
    }
    void Seconds(double s, float dt = kDt) {
        for (int i = 0; i < int(s / dt + 0.5); ++i) Frame(dt);
    }
    template <class F>
    bool RunUntil(F done, double seconds, float dt = kDt) {
        for (double t = 0; t < seconds; t += dt) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }
    // A touch that begins at the view point, stays 0.06 s and ends, as the script's `tap`.
    // Then `after` seconds of frames.
    void Tap(engine::Vec2 view, double after = 0.1) {
        game->pointer().FeedAtView(present::TouchPhase::Began, view.x, view.y);
        game->frame(kDt);
        for (int i = 0; i < 3; ++i) {
            game->pointer().FeedAtView(present::TouchPhase::Stationary, view.x, view.y);
            game->frame(kDt);
        }
        game->pointer().FeedAtView(present::TouchPhase::Ended, view.x, view.y);
        game->frame(kDt);
        Seconds(after);
    }
    // Where an object is on screen, as a dump gives it.
    engine::Vec2 ViewOf(const engine::SceneObject& o) { return ScreenView::Current().worldToView(o.position()); }
    engine::SceneObject* Find(const std::string& path) { return game->scene().find(path); }
    void TapObject(const std::string& path, double after = 0.1) {
        engine::SceneObject* o = Find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        Tap(ViewOf(*o), after);
    }

    // The welcome-back banner that an absence of ten minutes or more brings, taken as it is.
    void TakeWelcomeBack() {
        ASSERT_TRUE(RunUntil([this] { return Find("monoBannerInputGame/Take") != nullptr; }, 2));
        Seconds(0.3); // grown, its buttons bound
        ASSERT_NO_FATAL_FAILURE(TapObject("monoBannerInputGame/Take", 0.5));
    }

    // Zone 1 bought through its banner, as a player does: the menu buttons show from then on.
    void BuyZone1() {
        Tap({112.0f / 720, 460.0f / 1280});
        Seconds(0.4);
        ASSERT_TRUE(GameWorld().exists(ID::entBildingBannerBuySelf));
        engine::SceneObject* banner = EntityObjects::Object(ID::entBildingBannerBuySelf);
        ASSERT_TRUE(banner && banner->find("Ok"));
        Tap(ViewOf(*banner->find("Ok")));
        Seconds(2.0);
        ASSERT_TRUE(DataGame::Use->zoneBuildingDict.at(1).onBildingZone);
    }

    DataGame& data() { return *DataGame::Use; }
};
