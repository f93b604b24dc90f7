// The time to draw one frame of the level with the software renderer, at 720 x 1280.
#include "bench/buildings/FullCity.h"
#include "bench/present/RepresentativeFrame.h"

#include "platform/engine/DrawListBuilder.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>

namespace {

std::unique_ptr<present::FrameTarget> openTarget(benchmark::State& state, const present::DrawList& frame) {
    std::string error;
    auto target = present::openHeadless({720, 1280, "", {}}, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    // A frame with missing art would be cheaper than the real one: refuse to time it.
    std::set<std::string> images;
    for (const auto& item : frame.items)
        if (item.kind == present::DrawItem::Kind::Sprite) images.insert(item.image);
    for (const auto& image : images)
        if (!target->loadImage(image, error)) {
            state.SkipWithError(error.c_str());
            return nullptr;
        }
    return target;
}

// The frame's counts, and its target beside the time.
void report(benchmark::State& state, const present::DrawList& list, const char* goal) {
    int sprites = 0, texts = 0;
    for (const auto& item : list.items) (item.kind == present::DrawItem::Kind::Text ? texts : sprites) += 1;
    state.counters["sprites"] = sprites;
    state.counters["texts"] = texts;
    state.SetLabel(goal);
}

// The same list every frame, after a first one that loads and bakes what it needs.
void timeUnchangedFrames(benchmark::State& state, const present::DrawList& list, const char* goal) {
    auto target = openTarget(state, list);
    if (!target) return;
    target->draw(list);
    for (auto _ : state) {
        target->draw(list);
        target->present();
    }
    report(state, list, goal);
}

// Nothing changes between frames: every text comes from the cache.
void BM_RenderFrame(benchmark::State& state) {
    timeUnchangedFrames(state, representativeFrame(0), "target: at most 4 ms");
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The money texts and bars change every frame, as they do while buildings produce.
void BM_RenderFrameChangingMoney(benchmark::State& state) {
    auto target = openTarget(state, representativeFrame(0));
    if (!target) return;
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        present::DrawList list = representativeFrame(++tick);
        state.ResumeTiming();
        target->draw(list);
        target->present();
    }
    report(state, representativeFrame(0), "target: at most 4 ms");
}
BENCHMARK(BM_RenderFrameChangingMoney)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The level itself as the game lays it out: the full city producing, no banner open.
void BM_RenderLevel(benchmark::State& state) {
    bench::FullCity city;
    timeUnchangedFrames(state, engine::buildDrawList(city.game->scene(), 720, 1280), "target: at most 1.5 ms");
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
