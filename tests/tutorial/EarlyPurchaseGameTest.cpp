#include "app/Game.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "platform/present/FrameTarget.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The dumped view point of the visible object at `path`, or null.
const nlohmann::json* ViewOf(const nlohmann::json& dump, const std::string& path) {
    if (!dump.contains("objects")) return nullptr;
    for (const auto& o : dump["objects"])
        if (o["path"] == path && o["visible"].get<bool>()) return &o["view"];
    return nullptr;
}

bool Near(const nlohmann::json* view, double x, double y) {
    return view && std::abs((*view)[0].get<double>() - x) < 0.01 && std::abs((*view)[1].get<double>() - y) < 0.01;
}

// A brand-new game whose player taps the first lot the moment the city shows, before the first
// lesson has hidden it, and buys the zone there: the lessons still go on. The taps are at the view
// points a dump of this seeded run gives (checked below); the first one lands in the few frames
// between the end of the loading and the lesson taking the lot.
TEST(TutorialEarlyPurchase, ZoneOneBoughtBeforeTheFirstLessonStillLeadsOn) {
    const fs::path dir = fs::temp_directory_path() / ("tt-early-purchase-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    app::Options options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.seed = 1;
    options.now = "2026-03-01T08:30:00";
    options.language = "English";
    options.scriptFile = "early.txt";
    options.dumpFile = (dir / "end.json").string();
    const std::string banner = (dir / "banner.json").string(), policy = (dir / "policy.json").string();
    const app::ScriptParse parsed = app::ParseScript("wait 7.3169\n"
                                                     "tap 0.1556 0.3594\n" // Building_1
                                                     "wait 1\n"
                                                     "dump " +
                                                         banner +
                                                         "\n"
                                                         "tap 0.6736 0.3766\n" // the purchase banner's Ok
                                                         "wait 3\n"
                                                         "dump " +
                                                         policy +
                                                         "\n"
                                                         "tap 0.5 0.3633\n" // the policy banner's Accept
                                                         "wait 6\n"
                                                         "tap 0.5 0.5\n" // the two reading hints
                                                         "wait 6\n"
                                                         "tap 0.5 0.5\n"
                                                         "wait 8\n"
                                                         "tap 0.1556 0.3594\n" // the first coins
                                                         "wait 1\n",
                                                     options.scriptFile);
    ASSERT_EQ(parsed.error, "");
    std::string error;
    std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
    ASSERT_TRUE(target) << error;
    {
        app::Game game(options);
        EXPECT_EQ(app::Runner(game, *target, options, parsed.script, false).run(), 0);
    }

    const nlohmann::json atBanner = Read(banner), atPolicy = Read(policy), end = Read(options.dumpFile);
    ASSERT_TRUE(atBanner.contains("game") && atPolicy.contains("game") && end.contains("game"));
    // The early tap opened the purchase banner before the first lesson took the lot.
    ASSERT_TRUE(Near(ViewOf(atBanner, "Model BannerPurchaseSmall/Ok"), 0.6736, 0.3766))
        << "the first tap no longer lands before the lesson takes the lot: move it to the first frames of play";
    EXPECT_TRUE(atBanner["game"]["trainingLessons"].empty());
    // Zone 1 bought, the policy banner up, the lesson still at its start.
    EXPECT_TRUE(atPolicy["game"]["zoneBuildingDict"]["1"]["onBildingZone"].get<bool>());
    EXPECT_TRUE(atPolicy["game"]["trainingLessons"].empty());
    EXPECT_TRUE(Near(ViewOf(atPolicy, "monoBannerPolitics/Accept"), 0.5, 0.3633));
    // The purchase lesson took the zone as bought, and the coins lesson followed it.
    EXPECT_EQ(end["game"]["trainingLessons"].size(), 2u);
    EXPECT_EQ(end["game"]["zoneBuildingDict"]["1"]["coinAccrued"], "0");
    fs::remove_all(dir);
}

} // namespace
