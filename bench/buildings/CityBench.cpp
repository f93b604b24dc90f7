#include "app/Game.h"
#include "core/ProcessorAI.h"
#include "core/input/ScreenView.h"
#include "economy/DataGame.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 60;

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

// Headless game-logic frames with the full city (target: 20 000 a second, 50 µs a frame).
void CityFrames(benchmark::State& state) {
    FullCity city;
    for (auto _ : state) city.game->frame(kDt);
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(CityFrames)->Unit(benchmark::kMicrosecond);

// One frame of the full city drawn by the software renderer at the default 540 × 960 output.
void CityRender(benchmark::State& state) {
    FullCity city;
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto size = target->outputSize();
    for (auto _ : state) {
        target->draw(engine::buildDrawList(city.game->scene(), size.width, size.height));
        target->present();
    }
}
BENCHMARK(CityRender)->Unit(benchmark::kMillisecond);

} // namespace
