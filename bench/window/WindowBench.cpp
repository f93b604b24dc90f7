// The window's CPU while the game runs its logic 60 times a second, as the runner plays it: with
// nothing changing on screen, and with the producing city changing it every frame, beside the
// floor of a full-screen copy and present at the same rate. Needs a display:
//   xvfb-run -s "-screen 0 720x1280x24" build/bench/bench/window/bench_window
// Each CPU case plays 3600 frames, a minute at 60 a second; the cold start comes first.
#include "bench/BenchShot.h"
#include "bench/buildings/ProducingCity.h"

#include "app/AudioOutput.h"
#include "platform/present/AssetPaths.h"

#include "platform/engine/DrawListBuilder.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A cold start as main does it, up to the first frame shown: the window, the sound device, a
// new game's start and its first frame drawn and presented (the process's own loading of its
// linked libraries is not in it). Each run is a child forked before the window system was touched
// (this case is registered first), on a fresh data folder, so whatever SDL loads for the window
// is loaded anew. Wall time to the first frame, and the child's CPU time (`cpu_ms`).
void StartToFirstFrame(benchmark::State& state) {
    const bench::fs::path data = bench::fs::temp_directory_path() / "tt-bench-start";
    for (auto _ : state) {
        bench::fs::remove_all(data);
        // A launch finds the display idle: the previous run's window is gone from it, which takes
        // the display server a while after the run's exit.
        ::usleep(300'000);
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            const auto wall0 = std::chrono::steady_clock::now();
            std::string error;
            std::unique_ptr<present::FrameTarget> target = present::openWindow({}, error);
            double figures[2] = {-1, 0};
            if (target) {
                auto audio = std::make_unique<app::AudioOutput>(present::assetDir() + "/sounds", false);
                app::Options options;
                options.dataDir = data.string();
                auto game = std::make_unique<app::Game>(options, audio.get());
                game->start();
                const present::OutputSize size = target->outputSize();
                target->pollEvents();
                game->frame(bench::kDt);
                target->show(engine::buildDrawList(game->scene(), size.width, size.height), true);
                figures[0] = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
                figures[1] = double(std::clock()) / CLOCKS_PER_SEC;
            }
            // The quit and the teardown are not part of the start.
            [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], figures, sizeof figures);
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        double figures[2] = {-1, 0};
        const bool read = child > 0 && ::read(pipeEnds[0], figures, sizeof figures) == ssize_t(sizeof figures);
        ::close(pipeEnds[0]);
        if (child > 0) ::waitpid(child, nullptr, 0);
        if (!read || figures[0] < 0) {
            state.SkipWithError("the child did not show a frame (no display?)");
            return;
        }
        state.SetIterationTime(figures[0]);
        state.counters["cpu_ms"] = 1000 * figures[1];
    }
    bench::fs::remove_all(data);
    state.SetLabel("target: at most 150 ms");
}
BENCHMARK(StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The process's CPU per wall second, and the frames drawn per second, over the timed loop.
struct CpuMeter {
    const std::clock_t cpu0 = std::clock(); // the whole process: every thread of the renderer too
    const std::chrono::steady_clock::time_point wall0 = std::chrono::steady_clock::now();
    void report(benchmark::State& state, long drawn) const {
        const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.counters["core_percent"] = 100 * cpu / wall;
        state.counters["drawn_per_second"] = double(drawn) / wall;
    }
};

// The producing city's logic at 60 frames a second in the window, the screen held as it stood
// (`still`) or laid out from the playing city every frame, shown when it changed.
void WindowCpu(benchmark::State& state, bool still) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openWindow({}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    bench::ProducingCity city;
    const present::OutputSize size = target->outputSize();
    const present::DrawList held = engine::buildDrawList(city.game->scene(), size.width, size.height);
    long drawn = 0;
    const CpuMeter meter;
    for (auto _ : state) {
        const present::FrameEvents events = target->pollEvents();
        city.game->frame(bench::kDt);
        drawn += target->show(still ? held : engine::buildDrawList(city.game->scene(), size.width, size.height),
                              events.redraw);
    }
    meter.report(state, drawn);
    target->draw(still ? held : engine::buildDrawList(city.game->scene(), size.width, size.height));
    bench::writeShot(*target, still ? "WindowCpu_still" : "WindowCpu_busy", state);
    if (!still) state.SetLabel("target: core_percent at most 3 x WindowCpu/floor");
}
BENCHMARK_CAPTURE(WindowCpu, still, true)->Iterations(3600)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowCpu, busy, false)->Iterations(3600)->Unit(benchmark::kSecond);

// The floor under the busy city: a full-screen opaque picture, copied and presented 60 times a
// second (its tint alternates, so every frame differs), with no game running.
void WindowCpuFloor(benchmark::State& state) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openWindow({}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    const present::OutputSize size = target->outputSize();
    present::DrawList list;
    list.width = size.width, list.height = size.height;
    present::DrawItem picture;
    picture.image = "city_region_0";
    picture.x = size.width / 2.0f, picture.y = size.height / 2.0f;
    picture.w = float(size.width), picture.h = float(size.height);
    list.items.push_back(picture);
    long drawn = 0, frame = 0;
    const CpuMeter meter;
    for (auto _ : state) {
        const present::FrameEvents events = target->pollEvents();
        list.items[0].color.b = ++frame % 2 ? 255 : 254;
        drawn += target->show(list, events.redraw);
    }
    meter.report(state, drawn);
    target->draw(list);
    bench::writeShot(*target, "WindowCpu_floor", state);
}
BENCHMARK(WindowCpuFloor)->Name("WindowCpu/floor")->Iterations(3600)->Unit(benchmark::kSecond);

} // namespace
