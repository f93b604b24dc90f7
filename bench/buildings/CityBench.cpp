#include "bench/buildings/FullCity.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using bench::FullCity;
using bench::kDt;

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
