#include "bench/BenchShot.h"
#include "bench/buildings/ProducingCity.h"
#include "core/ID.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

using bench::kDt;
using bench::ProducingCity;

// The city of the timed frames, at the headless game's default 540 × 960.
void shootCity(ProducingCity& city, const char* name, benchmark::State& state) {
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto size = target->outputSize();
    target->draw(engine::buildDrawList(city.game->scene(), size.width, size.height));
    bench::writeShot(*target, name, state);
}

// Headless game-logic frames of the producing city (target: 20 000 a second, 50 µs a frame).
void CityFrames(benchmark::State& state) {
    ProducingCity city;
    for (auto _ : state) city.game->frame(kDt);
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    shootCity(city, "CityFrames", state);
}
BENCHMARK(CityFrames)->Unit(benchmark::kMicrosecond);

// A frame of the producing city in which something lasting changed, so that its end saves both
// records (flushed to the disk, as a player's saves are), then a third of a second, not timed, as
// between a player's taps: 20 frames of play and the rest of that time in real time, so the disk
// has what it has between a player's saves. The data folder is on the disk of the temporary folder.
void CitySavingFrame(benchmark::State& state) {
    ProducingCity city;
    std::vector<double> frames;
    for (auto _ : state) {
        ID::monoAutoSave->Changed();
        const auto start = std::chrono::steady_clock::now();
        city.game->frame(kDt);
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(frames.back());
        city.play(0.33);
        std::this_thread::sleep_until(start + std::chrono::milliseconds(330));
    }
    // The disk is shared: the median says what a save costs a frame, the slowest what a busy disk did.
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    state.counters["slowest_us"] = frames.back() * 1e6;
    shootCity(city, "CitySavingFrame", state);
}
BENCHMARK(CitySavingFrame)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

// A frame of the producing city played and drawn by the software renderer at 540 × 960.
void CityRender(benchmark::State& state) {
    ProducingCity city;
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto size = target->outputSize();
    for (auto _ : state) {
        city.game->frame(kDt);
        target->draw(engine::buildDrawList(city.game->scene(), size.width, size.height));
        target->present();
    }
    bench::writeShot(*target, "CityRender", state);
}
BENCHMARK(CityRender)->Unit(benchmark::kMillisecond);

} // namespace
