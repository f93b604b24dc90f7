#include "app/Game.h"
#include "app/Runner.h"
#include "core/ProcessorAI.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr float kDt = 1.0f / 60;

app::Options HeadlessOptions(const fs::path& data) {
    app::Options options;
    options.headless = true;
    options.dataDir = data.string();
    options.seed = 1;
    options.now = "2026-03-01T08:30:00";
    return options;
}

// The peak resident set of this process in MB (the kernel's high-water mark, as getrusage's
// ru_maxrss reports it).
double PeakResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Frames of the level with every processor registered, once the loading screen has gone.
void LevelFrames(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "tt-bench-level";
    fs::remove_all(data);
    {
        app::Game game(HeadlessOptions(data));
        game.start();
        while (!ProcessorAI::onWorkStarter) game.frame(kDt);
        for (auto _ : state) game.frame(kDt);
        state.counters["frames_per_second"] =
            benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    fs::remove_all(data);
}
BENCHMARK(LevelFrames)->Unit(benchmark::kMicrosecond);

// The whole headless game as a player's run goes: the loading screen, 60 s of the level, a
// screenshot and the quit; the figure is the process's peak resident memory (target: 150 MB).
void PeakMemory(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "tt-bench-memory";
    for (auto _ : state) {
        fs::remove_all(dir);
        app::Options options = HeadlessOptions(dir / "data");
        options.seconds = 60;
        options.screenshotFile = (dir / "last.png").string();
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
        if (!target) {
            state.SkipWithError(error.c_str());
            return;
        }
        app::Game game(options);
        app::Runner(game, *target, options, {}, false).run();
    }
    state.counters["peak_resident_MB"] = PeakResidentMB();
    fs::remove_all(dir);
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
