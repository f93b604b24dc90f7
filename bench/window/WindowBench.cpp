// The window's CPU while the game runs its logic 60 times a second, as the runner plays it: with
// nothing changing on screen, and with the full city changing it every frame. Needs a display:
//   xvfb-run -s "-screen 0 720x1280x24" build/bench/bench/window/bench_window
// Each CPU case plays 3600 frames, a minute at 60 a second.
#include "bench/buildings/FullCity.h"

#include "app/AudioOutput.h"
#include "platform/present/AssetPaths.h"

#include "platform/engine/DrawListBuilder.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace {

void WindowCpu(benchmark::State& state, bool still) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openWindow({}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench::FullCity city;
    const present::OutputSize size = target->outputSize();
    // What the screen holds when nothing changes: the city as it stood, while its logic runs on.
    const present::DrawList held = engine::buildDrawList(city.game->scene(), size.width, size.height);
    long drawn = 0;
    const std::clock_t cpu0 = std::clock(); // the whole process: every thread of the renderer too
    const auto wall0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const present::FrameEvents events = target->pollEvents();
        city.game->frame(bench::kDt);
        drawn += target->show(still ? held : engine::buildDrawList(city.game->scene(), size.width, size.height),
                              events.redraw);
    }
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    state.counters["core_percent"] = 100 * cpu / wall;
    state.counters["drawn_per_second"] = drawn / wall;
}
BENCHMARK_CAPTURE(WindowCpu, still, true)->Iterations(3600)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowCpu, busy, false)->Iterations(3600)->Unit(benchmark::kSecond);

// A cold start as main does it, up to the first frame shown: the window, the sound device, a
// new game's start and its first frame drawn and presented (the process's own loading of its
// libraries is not in it). Each run starts on a fresh data folder.
void StartToFirstFrame(benchmark::State& state) {
    const bench::fs::path data = bench::fs::temp_directory_path() / "tt-bench-start";
    for (auto _ : state) {
        state.PauseTiming();
        bench::fs::remove_all(data);
        state.ResumeTiming();
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openWindow({}, error);
        if (!target) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto audio = std::make_unique<app::AudioOutput>(present::assetDir() + "/sounds", false);
        app::Options options;
        options.dataDir = data.string();
        auto game = std::make_unique<app::Game>(options, audio.get());
        game->start();
        const present::OutputSize size = target->outputSize();
        target->pollEvents();
        game->frame(bench::kDt);
        target->show(engine::buildDrawList(game->scene(), size.width, size.height), true);
        // The quit (its save) and the teardown are not part of the start.
        state.PauseTiming();
        game->quit();
        game.reset();
        audio.reset();
        target.reset();
        state.ResumeTiming();
    }
    bench::fs::remove_all(data);
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
