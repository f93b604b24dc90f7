#include "app/Game.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveFiles.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// The real game on a fresh data folder: a first run leaves a saved city (the tutorial over), a
// second plays a script on it as a player would and dumps what it did.
struct RegionGame : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tt-world-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    app::Options options;

    void SetUp() override {
        fs::remove_all(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 5;
        options.now = "2026-03-01T21:00:00";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Zones 1 to 3 bought (zone 1 at level 1, its bar empty), `money`, 50 gangsters; `more`
    // changes the city further.
    void SaveCity(const BigInteger& money, const std::function<void(DataGame&)>& more = {}) {
        app::Game game(options);
        game.start();
        while (!DataGame::Use && game.time() < 12) game.frame(1.0f / 30);
        ASSERT_TRUE(DataGame::Use);
        DataGame& g = *DataGame::Use;
        g.trainingOff = true;
        g.curMoney = money;
        g.moneyGangsters.ValMoneyGangsters(50);
        const std::uint64_t levels[] = {1, 12, 5};
        for (int z = 1; z <= 3; ++z) {
            ParamsZoneBuilding& p = g.zoneBuildingDict.at(z);
            p.onBildingZone = true;
            p.levelZone = levels[z - 1];
            p.curProgressBar = 0;
            p.coinAccrued = 0;
        }
        if (more) more(g);
        game.quit();
    }

    nlohmann::json Play(const std::string& script) {
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
        EXPECT_TRUE(target) << error;
        const app::ScriptParse parsed = app::ParseScript(script, "region.txt");
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        options.scriptFile = "region.txt";
        options.dt = 1.0 / 30;
        app::Game game(options);
        EXPECT_EQ(app::Runner(game, *target, options, parsed.script, false).run(), 0);
        return Read("end.json");
    }
    std::string File(const std::string& name) const { return (dir / name).string(); }
    nlohmann::json Read(const std::string& name) const {
        std::ifstream in(File(name));
        return nlohmann::json::parse(in);
    }
};

BigInteger Money(const nlohmann::json& value) { return BigInteger(value.get<std::string>()); }

// Taps at the view points of the map button, then of the map's Next and Buy (checked against a
// dump below).
const std::string kBuyRegionOne = "tap 0.925 0.594\n"
                                  "wait 0.5\n"
                                  "tap 0.864 0.574\n"
                                  "wait 0.6\n"
                                  "tap 0.5 0.269\n"
                                  "wait 1\n";

// Buying region 1 with exactly its price, through the map: every zone is unbought and money is
// 0, the gangsters stay, the region record moves on, the city shows region 1's backdrop, and the
// first zone bought again earns 30 times what it earned in region 0 at the same level.
TEST_F(RegionGame, BuyingRegionOneRestartsTheCityOnItsBackdrop) {
    const BigInteger price = DataConstants::arrCostRegion[1].Price();
    ASSERT_EQ(price, BigInteger("1000000000000"));
    ASSERT_NO_FATAL_FAILURE(SaveCity(price));
    options.dumpFile = File("end.json");
    const nlohmann::json end = Play("wait 10\n"
                                    "dump " +
                                    File("region0.json") + "\n" + kBuyRegionOne + "dump " + File("bought.json") +
                                    "\n"
                                    "tap 0.864 0.762\n"
                                    "wait 1.5\n"
                                    "tap-object Building_1\n"
                                    "wait 0.6\n"
                                    "press Ok\n"
                                    "wait 5\n");
    const nlohmann::json before = Read("region0.json"), bought = Read("bought.json");
    ASSERT_TRUE(before["game"].is_object() && bought["game"].is_object() && end["game"].is_object());
    const std::map<std::string, std::array<double, 2>> tapped = {{"ChiefWorld/ButtonWorld", {0.925, 0.594}},
                                                                 {"bannerWorld/Next", {0.864, 0.574}},
                                                                 {"bannerWorld/Buy", {0.5, 0.269}},
                                                                 {"bannerWorld/Close", {0.864, 0.762}}};
    for (const auto& entry : tapped) {
        const std::string& path = entry.first;
        const std::array<double, 2>& at = entry.second;
        SCOPED_TRACE(path);
        const nlohmann::json& dump = path.rfind("ChiefWorld", 0) == 0 ? before : bought;
        auto o = std::find_if(dump["objects"].begin(), dump["objects"].end(),
                              [&](const nlohmann::json& x) { return x["path"] == path; });
        ASSERT_NE(o, dump["objects"].end());
        EXPECT_NEAR((*o)["view"][0].get<double>(), at[0], 0.01);
        EXPECT_NEAR((*o)["view"][1].get<double>(), at[1], 0.01);
    }

    EXPECT_EQ(bought["region"]["iRegion"], 1);
    EXPECT_EQ(bought["region"]["valueMulti"], 30);
    EXPECT_EQ(bought["region"]["listStateRegion"], (nlohmann::json{2, 2, 1, 0, 0, 0}));
    EXPECT_EQ(bought["game"]["curMoney"], "0");
    EXPECT_EQ(bought["game"]["moneyGangsters"], before["game"]["moneyGangsters"]);
    for (const auto& [zone, record] : bought["game"]["zoneBuildingDict"].items()) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(record["onBildingZone"], false);
        EXPECT_EQ(record["levelZone"], 1);
    }

    // The income of one cycle of zone 1 at level 1, before and after.
    const BigInteger first = Money(before["game"]["zoneBuildingDict"]["1"]["coinAccrued"]);
    const BigInteger again = Money(end["game"]["zoneBuildingDict"]["1"]["coinAccrued"]);
    EXPECT_EQ(end["game"]["zoneBuildingDict"]["1"]["onBildingZone"], true);
    EXPECT_EQ(end["game"]["zoneBuildingDict"]["1"]["levelZone"], 1);
    ASSERT_GT(first, 0);
    EXPECT_EQ(again, first * 30);

    // The backdrop of region 1 alone shows.
    std::vector<std::string> backdrops;
    for (const auto& o : end["objects"]) {
        const std::string path = o["path"];
        if (path.rfind("ChiefWorld/Region", 0) == 0) backdrops.push_back(path);
    }
    EXPECT_EQ(backdrops, std::vector<std::string>{"ChiefWorld/Region1"});

    // The purchase wrote the region record (nothing else of this game does).
    const std::optional<DataSaveStateRegion> onDisk = ReadRegionRecord(SavePlace{dir / "data"});
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->iRegion, 1);
    EXPECT_EQ(onDisk->valueMulti, 30);
    EXPECT_EQ(onDisk->listStateRegion,
              (std::vector<StateRegion>{StateRegion::enable, StateRegion::enable, StateRegion::can, StateRegion::off,
                                        StateRegion::off, StateRegion::off}));
}

// The new region keeps what was bought with gangsters and prices every zone afresh: the profit
// ×3 and zone 5's income ×3 paid in gangsters still work (zone 5 was never bought), the money
// shop's profit ×3 is on offer again, and every zone, bought before or not, levels up at region
// 1's first price.
TEST_F(RegionGame, GangsterUpgradesStayAndEveryZoneLevelsUpAtTheNewRegionsPrices) {
    ASSERT_NO_FATAL_FAILURE(SaveCity(DataConstants::arrCostRegion[1].Price(), [](DataGame& g) {
        g.saveShopBuyItems.at(1).at(1) = 0; // profit ×3 for 150 gangsters
        g.saveShopBuyItems.at(1).at(9) = 0; // zone 5's income ×3 for 100 gangsters
        g.saveShopBuyItems.at(0).at(30) = 0; // the money shop's first profit ×3
        g.multiGlobalProfitX3 = 9;
        g.zoneBuildingDict.at(5).multiZoneCountMoneyToOneTimeX = 3;
    }));
    options.dumpFile = File("end.json");
    const nlohmann::json end = Play("wait 10\n" + kBuyRegionOne);
    ASSERT_EQ(end["region"]["iRegion"], 1);
    EXPECT_EQ(end["game"]["multiGlobalProfitX3"], 3);
    EXPECT_EQ(end["game"]["saveShopBuyItems"][1][1], 0);
    EXPECT_EQ(end["game"]["saveShopBuyItems"][1][9], 0);
    EXPECT_EQ(end["game"]["saveShopBuyItems"][0][30], 1);
    for (int z = 1; z <= DataConstants::zoneCount; ++z) {
        SCOPED_TRACE(z);
        const nlohmann::json& zone = end["game"]["zoneBuildingDict"][std::to_string(z)];
        EXPECT_EQ(zone["multiZoneCountMoneyToOneTimeX"], z == 5 ? 3 : 1);
        EXPECT_EQ(Money(zone["pricesUpgrade"]), DataConstants::GetParamsZone(z, 1).pricesUpgrade);
    }
}

// The records change only once the city is cleared, in one step with both saves: an app sent to
// the background in the middle of the purchase (its pause writes the game record) and never
// resumed leaves the old region whole, its price still in hand.
TEST_F(RegionGame, AGameStoppedInTheMiddleOfThePurchaseKeepsTheOldRegion) {
    const BigInteger price = DataConstants::arrCostRegion[1].Price();
    ASSERT_NO_FATAL_FAILURE(SaveCity(price));
    {
        app::Game game(options);
        game.start();
        auto run = [&game](double seconds) {
            for (double t = 0; t < seconds; t += 1.0 / 60) game.frame(1.0f / 60);
        };
        auto click = [&game](const char* name) {
            engine::SceneObject* o = game.scene().findByName(name);
            ASSERT_TRUE(o && o->button) << name;
            ASSERT_TRUE(o->button->click()) << name;
        };
        run(10);
        ASSERT_NO_FATAL_FAILURE(click("ButtonWorld"));
        run(0.5);
        ASSERT_NO_FATAL_FAILURE(click("Next"));
        run(0.6);
        ASSERT_NO_FATAL_FAILURE(click("Buy"));
        run(0.2); // the buildings are being cleared
        EXPECT_TRUE(DataGame::Use->zoneBuildingDict.at(2).onBildingZone);
        game.pause();
    } // and the process ends without another word

    app::Game game(options);
    game.start();
    while (!DataGame::Use && game.time() < 12) game.frame(1.0f / 30);
    ASSERT_TRUE(DataGame::Use && DataRegion::Use);
    EXPECT_EQ(DataRegion::Use->iRegion, 0);
    EXPECT_EQ(DataRegion::Use->valueMulti, 1);
    EXPECT_EQ(DataGame::Use->curMoney, price);
    EXPECT_TRUE(DataGame::Use->zoneBuildingDict.at(2).onBildingZone);
    EXPECT_EQ(DataGame::Use->zoneBuildingDict.at(2).levelZone, 12u);
}

} // namespace
