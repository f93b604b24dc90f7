#pragma once

#include "app/Game.h"
#include "core/ProcessorAI.h"
#include "economy/DataGame.h"
#include "platform/engine/Scene.h"
#include "core/input/PointerInput.h"
#include "core/input/ScreenView.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

// Shared by the benchmarks (and the test of the city itself) that need a running city.
namespace bench {

namespace fs = std::filesystem;
inline constexpr float kDt = 1.0f / 60;

// The city a player really has after two hours: the save the eager simulated player left in
// producing-city/ (region 1, all nine zones bought, levelled and producing, coins piling up):
//   turf-tycoon --headless --data-dir D --dt 0.1 --seed 1 --now 2026-03-01T08:30:00
//               --ads watched --bot eager --seconds 7200
// It is opened at the device time it was saved at, so no absence is paid and no banner opens,
// and run past the loading screen and the buildings' start.
struct ProducingCity {
    static constexpr const char* kSavedAt = "2026-03-01T10:30:00";
    // A folder of this process's own: benchmarks and tests may run side by side.
    fs::path data = fs::temp_directory_path() / ("tt-bench-city-" + std::to_string(::getpid()));
    std::unique_ptr<app::Game> game;

    ProducingCity() {
        fs::remove_all(data);
        fs::create_directories(data);
        for (const char* file : {"DataSave.dat.dat", "DataSaveStateRegion.dat.dat"})
            fs::copy_file(fs::path(TT_CITY_SAVE_DIR) / file, data / file);
        app::Options options;
        options.headless = true;
        options.dataDir = data.string();
        options.seed = 1;
        options.now = kSavedAt;
        game = std::make_unique<app::Game>(options);
        game->start();
        while (!(game->scene().index() == 1 && ProcessorAI::onWorkStarter && DataGame::Use)) game->frame(kDt);
        play(3);
    }
    // Frames of play: the city produces, its texts and bars move.
    void play(double seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5); ++i) game->frame(kDt);
    }
    // A finger's tap at a view point, as a script's `tap` plays it, then a few frames.
    void tap(engine::Vec2 view) {
        game->pointer().FeedAtView(present::TouchPhase::Began, view.x, view.y);
        game->frame(kDt);
        for (int i = 0; i < 3; ++i) {
            game->pointer().FeedAtView(present::TouchPhase::Stationary, view.x, view.y);
            game->frame(kDt);
        }
        game->pointer().FeedAtView(present::TouchPhase::Ended, view.x, view.y);
        game->frame(kDt);
    }
    // A tap on the centre of an active scene object; false when it is not there.
    bool tapObject(const std::string& name) {
        const engine::SceneObject* o = game->scene().findByName(name);
        if (!o) return false;
        tap(ScreenView::Current().worldToView(o->position()));
        return true;
    }
    ~ProducingCity() {
        game.reset();
        fs::remove_all(data);
    }
};

} // namespace bench
