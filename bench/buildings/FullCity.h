#pragma once

#include "app/Game.h"
#include "core/ProcessorAI.h"
#include "economy/DataGame.h"
#include "platform/engine/Scene.h"

#include <filesystem>
#include <memory>

// Shared by the benchmarks that need a running city.
namespace bench {

namespace fs = std::filesystem;
inline constexpr float kDt = 1.0f / 60;

// A level whose nine zones are all bought and producing (automatic harvest, so every building
// runs its production step every frame), past the loading screen and the buildings' start.
struct FullCity {
    fs::path data = fs::temp_directory_path() / "tt-bench-city";
    std::unique_ptr<app::Game> game;

    FullCity() {
        fs::remove_all(data);
        app::Options options;
        options.headless = true;
        options.dataDir = data.string();
        options.seed = 1;
        options.now = "2026-03-01T08:30:00";
        game = std::make_unique<app::Game>(options);
        game->start();
        while (!(game->scene().index() == 1 && ProcessorAI::onWorkStarter && DataGame::Use)) game->frame(kDt);
        for (auto& [zone, param] : DataGame::Use->zoneBuildingDict) {
            param.onBildingZone = true;
            param.onAutoHarvest = true;
        }
        for (int i = 0; i < 180; ++i) game->frame(kDt);
    }
    ~FullCity() {
        game.reset();
        fs::remove_all(data);
    }
};

} // namespace bench
