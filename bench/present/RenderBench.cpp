// The time to draw one frame with the software renderer at 720 x 1280: a banner screen built by
// hand, and the real city (and its prize wheel) as the game lays it out while it plays.
#include "bench/BenchShot.h"
#include "bench/buildings/ProducingCity.h"
#include "bench/present/RepresentativeFrame.h"

#include "platform/engine/DrawListBuilder.h"
#include "platform/present/FrameTarget.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <set>
#include <vector>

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

// The frame's counts, texts new to this frame on average, and its target beside the time.
void report(benchmark::State& state, const present::DrawList& list, double freshTexts, const char* goal) {
    int sprites = 0, texts = 0;
    for (const auto& item : list.items) (item.kind == present::DrawItem::Kind::Text ? texts : sprites) += 1;
    state.counters["sprites"] = sprites;
    state.counters["texts"] = texts;
    state.counters["fresh_texts"] = freshTexts / double(std::max<int64_t>(1, state.iterations()));
    state.SetLabel(goal);
}

// Texts of `now` that `before` does not show.
int freshTexts(const present::DrawList& before, const present::DrawList& now) {
    std::set<std::string> old;
    for (const auto& item : before.items)
        if (item.kind == present::DrawItem::Kind::Text) old.insert(item.text);
    int fresh = 0;
    for (const auto& item : now.items) fresh += item.kind == present::DrawItem::Kind::Text && !old.count(item.text);
    return fresh;
}

// Nothing changes between frames: every text comes from the cache.
void BM_RenderBannerFrame(benchmark::State& state) {
    const present::DrawList list = representativeFrame(0);
    auto target = openTarget(state, list);
    if (!target) return;
    target->draw(list);
    for (auto _ : state) {
        target->draw(list);
        target->present();
    }
    target->draw(list);
    bench::writeShot(*target, "BM_RenderBannerFrame", state);
    report(state, list, 0, "target: at most 4 ms");
}
BENCHMARK(BM_RenderBannerFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The money texts and bars change every frame, each money text a string no frame drew before.
void BM_RenderBannerFrameChangingMoney(benchmark::State& state) {
    auto target = openTarget(state, representativeFrame(0));
    if (!target) return;
    int tick = 0;
    double fresh = 0;
    present::DrawList list = representativeFrame(0);
    for (auto _ : state) {
        state.PauseTiming();
        present::DrawList next = representativeFrame(++tick);
        fresh += freshTexts(list, next);
        list = std::move(next);
        state.ResumeTiming();
        target->draw(list);
        target->present();
    }
    target->draw(list);
    bench::writeShot(*target, "BM_RenderBannerFrameChangingMoney", state);
    report(state, list, fresh, "target: at most 4 ms");
}
BENCHMARK(BM_RenderBannerFrameChangingMoney)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The game plays a frame between two timed draws, as in the window (`prepare` may tap).
template <class Prepare>
void timePlayedFrames(benchmark::State& state, bench::ProducingCity& city, const char* name, const char* goal,
                      Prepare prepare) {
    present::DrawList list = engine::buildDrawList(city.game->scene(), 720, 1280);
    auto target = openTarget(state, list);
    if (!target) return;
    target->draw(list);
    double fresh = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        city.game->frame(bench::kDt);
        present::DrawList next = engine::buildDrawList(city.game->scene(), 720, 1280);
        fresh += freshTexts(list, next);
        list = std::move(next);
        state.ResumeTiming();
        target->draw(list);
        target->present();
    }
    target->draw(list);
    bench::writeShot(*target, name, state);
    report(state, list, fresh, goal);
}

// The level itself: the producing city, no banner open.
void BM_RenderLevel(benchmark::State& state) {
    bench::ProducingCity city;
    timePlayedFrames(state, city, "BM_RenderLevel", "target: at most 1.5 ms", [] {});
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The prize wheel over the city, spinning: opened and spun by taps, spun again when it stops.
void BM_RenderWheelSpinning(benchmark::State& state) {
    bench::ProducingCity city;
    if (!city.tapObject("ButtonRoulette")) {
        state.SkipWithError("no wheel button");
        return;
    }
    city.play(0.5);
    int spins = 0;
    const auto spinning = [&] {
        const engine::SceneObject* wheel = city.game->scene().findByName("Wheel");
        return wheel && wheel->rigidBody && wheel->rigidBody->angularVelocity != 0;
    };
    timePlayedFrames(state, city, "BM_RenderWheelSpinning", "target: at most 2 ms", [&] {
        if (spinning()) return;
        if (!city.tapObject("Spin")) return;
        ++spins;
        for (int i = 0; i < 120 && !spinning(); ++i) city.game->frame(bench::kDt);
    });
    state.counters["spins"] = spins;
}
BENCHMARK(BM_RenderWheelSpinning)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The floors under the frames above, in the same run: one full-screen opaque picture drawn, and
// a plain copy of a full screen of pixels.
void BM_FloorFullScreenSprite(benchmark::State& state) {
    present::DrawList list;
    list.width = 720, list.height = 1280;
    present::DrawItem picture;
    picture.image = "city_region_0";
    picture.x = 360, picture.y = 640, picture.w = 720, picture.h = 1280;
    list.items.push_back(picture);
    auto target = openTarget(state, list);
    if (!target) return;
    target->draw(list);
    for (auto _ : state) {
        target->draw(list);
        target->present();
    }
    bench::writeShot(*target, "BM_FloorFullScreenSprite", state);
}
BENCHMARK(BM_FloorFullScreenSprite)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_FloorMemcpy(benchmark::State& state) {
    std::vector<uint32_t> from(720 * 1280, 0xff102030u), to(720 * 1280);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorMemcpy)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
