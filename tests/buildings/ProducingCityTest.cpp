// The city the benchmarks time must be the one a player has: every lot bought, nothing over it,
// and its texts moving as the zones produce. A fixture that drifts into a banner screen or a
// half-bought city would make every figure of the benchmarks cheaper than the real game.
#include "bench/buildings/ProducingCity.h"

#include "platform/engine/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::vector<std::string> TextsOnScreen(const engine::Scene& scene) {
    std::vector<std::string> texts;
    for (const auto& item : engine::buildDrawList(scene, 720, 1280).items)
        if (item.kind == present::DrawItem::Kind::Text) texts.push_back(item.text);
    return texts;
}

TEST(ProducingCity, ShowsEveryZoneBoughtAndProducingWithNothingOverIt) {
    bench::ProducingCity city;
    for (const auto& [zone, param] : DataGame::Use->zoneBuildingDict) EXPECT_TRUE(param.onBildingZone) << zone;

    std::set<std::string> shownLots, shownWindows;
    city.game->scene().forEach(
        [&](engine::SceneObject& o) {
            if (!engine::isShown(o)) return;
            const std::string path = o.path();
            if (path.find("PriceZone") != std::string::npos) shownLots.insert(path);
            if (path.find("anner") != std::string::npos || path.find("Window") != std::string::npos)
                shownWindows.insert(path);
        },
        true);
    EXPECT_TRUE(shownLots.empty()) << "an unbought lot: " << *shownLots.begin();
    EXPECT_TRUE(shownWindows.empty()) << "a window open: " << *shownWindows.begin();
    // A banner dims the whole city behind it.
    for (const auto& item : engine::buildDrawList(city.game->scene(), 720, 1280).items)
        EXPECT_FALSE(item.kind == present::DrawItem::Kind::Rect && item.w >= 720 && item.h >= 1280 &&
                     item.color.a > 0 && item.color.a < 255)
            << "a dim over the city";

    const std::vector<std::string> before = TextsOnScreen(city.game->scene());
    for (int i = 0; i < 120; ++i) city.game->frame(bench::kDt);
    EXPECT_NE(TextsOnScreen(city.game->scene()), before) << "no text changed in two seconds of production";
}

} // namespace
