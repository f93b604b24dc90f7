#include "app/Game.h"
#include "app/GameDump.h"
#include "app/Runner.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/present/FrameTarget.h"
#include "tests/PastTutorial.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

// The player's path: headless scripts that play with `tap`, `hold` and `drag` only, at view
// points read from a dump, through the same pointer input as the window's mouse.
namespace {

namespace fs = std::filesystem;

struct View {
    double x = -1, y = -1;
};

std::string At(View v) { return std::to_string(v.x) + " " + std::to_string(v.y); }

struct PointerPlay : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tt-pointer-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void TearDown() override { fs::remove_all(dir); }

    // A fresh game plays `text` (a script) to its end; answers the dump at quit. `change` edits
    // the saved game it starts from; `look` sees the game as it quit.
    nlohmann::json Play(const std::string& text, const std::function<void(DataGame&)>& change = {},
                        const std::function<void(app::Game&)>& look = {}) {
        fs::remove_all(dir);
        app::Options options;
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 7;
        options.now = "2026-03-01T08:30:00";
        options.dt = 1.0 / 30;
        EXPECT_TRUE(SavePastTutorial(options.dataDir, *options.now, change));
        options.scriptFile = "pointer.txt";
        const app::ScriptParse script = app::ParseScript(text, options.scriptFile);
        EXPECT_TRUE(script.error.empty()) << script.error;
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        app::Game game(options);
        EXPECT_EQ(app::Runner(game, *target, options, script.script, false).run(), 0);
        if (look) look(game);
        return app::DumpGame(game);
    }
    // Where the active object at `path` sits in a dump written by a script.
    static View Find(const fs::path& dumpFile, const std::string& path) {
        std::ifstream in(dumpFile);
        const nlohmann::json dump = nlohmann::json::parse(in);
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return {o["view"][0].get<double>(), o["view"][1].get<double>()};
        ADD_FAILURE() << "no " << path << " in " << dumpFile;
        return {};
    }
    // How many active objects of the dump stand at `path`.
    static int Count(const nlohmann::json& dump, const std::string& path) {
        int n = 0;
        for (const auto& o : dump["objects"]) n += o["path"] == path;
        return n;
    }
    // Whether anything is drawn over the first text `label` of the scene's frame, as a window's
    // art drawn over the window above it would be.
    static bool DrawnOver(const engine::Scene& scene, const std::string& label) {
        const present::DrawList list = engine::buildDrawList(scene, 540, 960);
        const auto at = std::find_if(list.items.begin(), list.items.end(), [&](const present::DrawItem& i) {
            return i.kind == present::DrawItem::Kind::Text && i.text == label;
        });
        if (at == list.items.end()) {
            ADD_FAILURE() << "no text " << label << " drawn";
            return true;
        }
        return std::any_of(at + 1, list.items.end(), [&](const present::DrawItem& i) {
            return i.color.a > 0 && std::abs(i.x - at->x) * 2 < i.w + at->w && std::abs(i.y - at->y) * 2 < i.h + at->h;
        });
    }
    // The text of the first active object under `path`.
    static std::string TextUnder(const fs::path& dumpFile, const std::string& path) {
        std::ifstream in(dumpFile);
        const nlohmann::json dump = nlohmann::json::parse(in);
        for (const auto& o : dump["objects"])
            if (o["path"].get<std::string>().starts_with(path) && o.contains("text") && !o["text"].get<std::string>().empty())
                return o["text"];
        ADD_FAILURE() << "no text under " << path << " in " << dumpFile;
        return {};
    }
    static bool Bought(const nlohmann::json& dump, int zone) {
        return dump["game"]["zoneBuildingDict"][std::to_string(zone)]["onBildingZone"].get<bool>();
    }
};

constexpr const char* kBuyButton = "Model BannerPurchaseSmall/Ok";

// Zone 1 bought by touch alone: a tap on its lot opens the purchase banner, a tap on the
// banner's buy button buys it (0.12 s of delivery and the banner's own delay later) and play
// goes on; the level-up button enters level-up mode and its cancel button leaves it.
TEST_F(PointerPlay, TapsBuyZoneOneThroughTheBannerAndLevelUpModeComesAndGoes) {
    const fs::path lot = dir / "lot.json", banner = dir / "banner.json";
    // Where things are: the lot after the start, the banner's button once it is open.
    Play("wait 10\ndump " + lot.string() + "\ntap-object Building_1\nwait 1\ndump " + banner.string() + "\n");
    const View lotAt = Find(lot, "Building_1"), buyAt = Find(banner, kBuyButton);
    const View upAt = Find(lot, "ButtonLevelZoneUp"), cancelAt = Find(lot, "ButtonLevelCancel");

    const std::string buy = "wait 10\ntap " + At(lotAt) + "\nwait 1\ntap " + At(buyAt) + "\nwait 2\n";
    nlohmann::json end = Play(buy);
    EXPECT_TRUE(Bought(end, 1));
    EXPECT_EQ(end["keyStateGame"], 203);
    for (const auto& o : end["objects"]) EXPECT_NE(o["path"], kBuyButton);

    const fs::path mode = dir / "mode.json";
    end = Play(buy + "tap " + At(upAt) + "\nwait 1\ndump " + mode.string() + "\ntap " + At(cancelAt) + "\nwait 1.5\n");
    std::ifstream in(mode);
    EXPECT_EQ(nlohmann::json::parse(in)["keyStateGame"], 207);
    EXPECT_EQ(end["keyStateGame"], 203);
}

// A screen button acts on a release over it: a finger held on the buy button buys when it lifts,
// one that slides off before lifting does not.
TEST_F(PointerPlay, AButtonActsOnlyWhenTheTouchEndsOnIt) {
    const fs::path banner = dir / "banner.json";
    Play("wait 10\ntap-object Building_1\nwait 1\ndump " + banner.string() + "\n");
    const View buyAt = Find(banner, kBuyButton);
    const std::string open = "wait 10\ntap-object Building_1\nwait 1\n";

    nlohmann::json end = Play(open + "drag " + At(buyAt) + " 0.5 0.9 0.3\nwait 2\n");
    EXPECT_FALSE(Bought(end, 1));
    EXPECT_EQ(end["keyStateGame"], 210); // the banner still waits for an answer

    end = Play(open + "hold " + At(buyAt) + " 0.8\nwait 2\n");
    EXPECT_TRUE(Bought(end, 1));
}

void BuyZoneOne(DataGame& game) { game.zoneBuildingDict.at(1).onBildingZone = true; }

// Two taps within 0.12 s on a menu button (each tap's reaction comes 0.12 s after it): the second
// finds the window open and opens nothing, so one window stands and closing it puts play back on.
TEST_F(PointerPlay, ADoubleTapOnAMenuButtonOpensOneWindow) {
    const fs::path city = dir / "city.json";
    Play("wait 10\ndump " + city.string() + "\n", BuyZoneOne);
    const struct {
        const char* button;
        const char* window;
    } cases[] = {
        {"ButtonShop", "ModelShop"},              {"ButtonShopMoney", "ModelShop"},
        {"ButtonDailyReward", "ModelDailyReward"}, {"ButtonRoulette", "ModelRoulette"},
        {"ButtonMoneyQuestion", "BannerInfoBoss"},  {"ButtonSettings", "ModelSettings"},
        {"ChiefWorld/ButtonWorld", "bannerWorld"},
    };
    std::vector<View> at;
    for (const auto& c : cases) at.push_back(Find(city, c.button)); // before the next run clears the folder
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.button);
        const std::string tap = "tap " + At(at[i]) + "\n";
        const nlohmann::json end = Play("wait 10\n" + tap + tap + "wait 1\n", BuyZoneOne);
        EXPECT_EQ(Count(end, c.window), 1);
        EXPECT_EQ(end["keyStateGame"], 210);
    }
}

// Only the top window takes touches: with the shop open, a tap where the daily reward's button
// stands beside it opens nothing.
TEST_F(PointerPlay, AWindowKeepsTheButtonsBesideItOut) {
    const fs::path city = dir / "city.json";
    Play("wait 10\ndump " + city.string() + "\n", BuyZoneOne);
    const View shop = Find(city, "ButtonShop"), daily = Find(city, "ButtonDailyReward");
    const nlohmann::json end =
        Play("wait 10\ntap " + At(shop) + "\nwait 1\ntap " + At(daily) + "\nwait 1\n", BuyZoneOne);
    EXPECT_EQ(Count(end, "ModelShop"), 1);
    EXPECT_EQ(Count(end, "ModelDailyReward"), 0);
}

// Away for a quarter of an hour with the shop open: the welcome-back banner stands over the shop's
// cards, "Nice!" comes back to the shop with play stopped (210), and the shop's close then puts
// play back on.
TEST_F(PointerPlay, AnAbsenceOverTheOpenShopComesBackToTheShop) {
    const fs::path city = dir / "city.json", back = dir / "back.json", shop = dir / "shop.json";
    Play("wait 10\ndump " + city.string() + "\n", BuyZoneOne);
    const std::string away = "wait 10\ntap " + At(Find(city, "ButtonShop")) + "\nwait 1\ndump " + shop.string() +
                             "\naway 900\nwait 3\ndump " + back.string() + "\n";
    Play(away, BuyZoneOne);
    const View collect = Find(back, "monoBannerInputGame/Take");
    const View close = Find(shop, "ModelShop/Close");
    const std::string label = TextUnder(back, "monoBannerInputGame/Take/");
    Play(away, BuyZoneOne, [&](app::Game& game) { EXPECT_FALSE(DrawnOver(game.scene(), label)) << label; });
    nlohmann::json end = Play(away + "tap " + At(collect) + "\nwait 3\n", BuyZoneOne);
    EXPECT_EQ(Count(end, "monoBannerInputGame"), 0);
    EXPECT_EQ(Count(end, "ModelShop"), 1);
    EXPECT_EQ(end["keyStateGame"], 210);

    end = Play(away + "tap " + At(collect) + "\nwait 3\ntap " + At(close) + "\nwait 4\n", BuyZoneOne);
    EXPECT_EQ(Count(end, "ModelShop"), 0);
    EXPECT_EQ(end["keyStateGame"], 203);
}

// Away for a quarter of an hour with zone 2's purchase banner open (zone 1 bought, which pays): "Nice!" comes back to the
// banner with play stopped (the characters' return to play waits for it), and a double tap on its
// buy button buys once and puts play back on.
TEST_F(PointerPlay, AnAbsenceOverThePurchaseBannerComesBackToIt) {
    const fs::path lot = dir / "lot.json", banner = dir / "banner.json", back = dir / "back.json";
    const std::string open = "wait 10\ndump " + lot.string() + "\ntap-object Building_2\nwait 1\ndump " +
                             banner.string() + "\naway 900\nwait 3\ndump " + back.string() + "\n";
    const auto city = [](DataGame& game) {
        BuyZoneOne(game);
        game.curMoney = BigInteger("1000000000");
    };
    Play(open, city);
    const View buy = Find(banner, kBuyButton), collect = Find(back, "monoBannerInputGame/Take");
    nlohmann::json end = Play(open + "tap " + At(collect) + "\nwait 2\n", city);
    EXPECT_EQ(end["keyStateGame"], 210);
    EXPECT_EQ(Count(end, "Model BannerPurchaseSmall"), 1);
    EXPECT_FALSE(Bought(end, 2));

    end = Play(open + "tap " + At(collect) + "\nwait 2\ntap " + At(buy) + "\ntap " + At(buy) + "\nwait 3\n", city);
    EXPECT_TRUE(Bought(end, 2));
    EXPECT_EQ(end["keyStateGame"], 203);
    EXPECT_EQ(Count(end, "Model BannerPurchaseSmall"), 0);
}

} // namespace
