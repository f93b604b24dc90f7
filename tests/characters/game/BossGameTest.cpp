// The boss in the whole game, played as a player would: scripts of taps through the headless
// runner, on cities saved beforehand, checked through the game's dumps. Tap positions are read
// from dumps of the same game.
#include "app/Game.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "core/Chief.h"
#include "core/ProcessorAI.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "platform/engine/Scene.h"
#include "platform/present/FrameTarget.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr float kDt = 1.0f / 60;
constexpr int kTapsToHandOver = 3;

struct View {
    double x = 0, y = 0;
};

// One zone of a saved city: bought at this level.
using City = std::map<int, uint64_t>;

class Folder {
public:
    explicit Folder(const std::string& name)
        : dir_(fs::temp_directory_path() / ("tt-boss-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options.headless = true;
        options.dataDir = (dir_ / "data").string();
        options.seed = 11;
        options.now = "2026-03-01T08:30:00";
        options.language = "English";
    }
    ~Folder() { fs::remove_all(dir_); }

    // A start of the game until play begins; false when it does not.
    static bool StartPlay(app::Game& game) {
        game.start();
        auto running = [&] { return game.scene().index() == 1 && ProcessorAI::onWorkStarter && DataGame::Use; };
        for (int i = 0; i < 60 * 20 && !running(); ++i) game.frame(kDt);
        return running();
    }

    // The game started once, past the tutorial and the rating request, with these zones bought;
    // then quit, which saves.
    void SaveCity(const City& city, const std::function<void(DataGame&)>& more = {}) {
        app::Game game(options);
        ASSERT_TRUE(StartPlay(game));
        DataGame& data = *DataGame::Use;
        data.trainingOff = true;
        data.popUpLikeOn = true;
        for (const auto& [zone, level] : city) {
            data.zoneBuildingDict.at(zone).onBildingZone = true;
            data.zoneBuildingDict.at(zone).levelZone = level;
        }
        if (more) more(data);
        game.quit();
        // The next start comes a minute later: too short an absence for the welcome-back banner.
        options.now = "2026-03-01T08:31:00";
    }

    // A start of the game that plays `lines` and quits; the runner's exit code.
    int Play(const std::string& lines) {
        const app::ScriptParse script = app::ParseScript(lines, "boss.txt");
        EXPECT_TRUE(script.error.empty()) << script.error;
        std::string error;
        std::unique_ptr<present::FrameTarget> target = present::openHeadless({}, error);
        EXPECT_TRUE(target) << error;
        if (!target) return -1;
        app::Options run = options;
        run.scriptFile = "boss.txt";
        app::Game game(run);
        return app::Runner(game, *target, run, script.script, false).run();
    }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    json Dump(const std::string& name) const {
        std::ifstream in(File(name));
        return json::parse(in);
    }

    app::Options options;

private:
    fs::path dir_;
};

const json* Object(const json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

bool Shown(const json& dump, const std::string& path) {
    const json* o = Object(dump, path);
    return o && (*o)["visible"].get<bool>();
}

std::string Text(const json& dump, const std::string& path) {
    const json* o = Object(dump, path);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : std::string();
}

uint64_t Gangsters(const json& dump) { return dump["game"]["moneyGangsters"]["ValMoneyGangsters"]; }
uint64_t Owed(const json& dump) { return dump["game"]["moneyGangsters"]["TempMoneyGangstersBossWork"]; }
const json& ZoneOf(const json& dump, int zone) { return dump["game"]["zoneBuildingDict"][std::to_string(zone)]; }

std::string Tap(View v) { return "tap " + std::to_string(v.x) + " " + std::to_string(v.y) + "\n"; }

// Where a player taps, read from dumps of the same game: the boss, the nine lots, the buttons of
// the offer, of the closing banner and of the small purchase banner, the question button and the
// close button of its window. (Only these probes find the buttons by name; the tests tap.)
struct Places {
    View boss;
    std::map<int, View> lots;
    View ok, cancel, closingOk, purchaseOk, question, questionClose;
};

View ViewOf(const json& dump, const std::string& path) {
    const json* o = Object(dump, path);
    EXPECT_TRUE(o) << path << " is not in the dump";
    return o ? View{(*o)["view"][0].get<double>(), (*o)["view"][1].get<double>()} : View{};
}

std::string HandOverAt(View lot) {
    std::string lines;
    for (int i = 0; i < kTapsToHandOver; ++i) lines += Tap(lot) + "wait 0.5\n";
    return lines + "wait 1.5\n";
}

const Places& Where() {
    static const Places places = [] {
        Places p;
        Folder probe("probe");
        probe.SaveCity({{1, 10}});
        auto dumpAs = [&](const std::string& name) { return "dump " + probe.File(name + ".json") + "\n"; };
        probe.Play("wait 9\n" + dumpAs("city") + "press ButtonMoneyQuestion\nwait 0.5\n" + dumpAs("info"));
        const json city = probe.Dump("city.json");
        p.boss = ViewOf(city, "Boss");
        for (int zone = 1; zone <= 9; ++zone) p.lots[zone] = ViewOf(city, "Building_" + std::to_string(zone));
        p.question = ViewOf(city, "ButtonMoneyQuestion");
        p.questionClose = ViewOf(probe.Dump("info.json"), "BannerInfoBoss/Close");

        probe.Play("wait 9\n" + Tap(p.boss) + "wait 0.5\n" + dumpAs("offer") + "press Ok\nwait 0.6\n" +
                   HandOverAt(p.lots[1]) + "wait 0.5\n" + dumpAs("closing") + "press Ok\nwait 1.5\n" + Tap(p.lots[1]) +
                   "wait 0.5\n" + dumpAs("purchase"));
        const json offer = probe.Dump("offer.json");
        p.ok = ViewOf(offer, "Model BannerStartBoss/Ok");
        p.cancel = ViewOf(offer, "Model BannerStartBoss/Cancel");
        p.closingOk = ViewOf(probe.Dump("closing.json"), "Model BannerStartBoss/Ok");
        p.purchaseOk = ViewOf(probe.Dump("purchase.json"), "Model BannerPurchaseSmall/Ok");
        return p;
    }();
    return places;
}

// Taps the boss and accepts his offer; the hand-over has begun when this is done.
std::string AcceptOffer() { return Tap(Where().boss) + "wait 0.5\n" + Tap(Where().ok) + "wait 0.6\n"; }

std::string HandOver(int zone) { return HandOverAt(Where().lots.at(zone)); }

// The boss stands in the city once the bought buildings are worth a whole gangster: zone 1 at
// level 10 is worth 0.1 × 10 = 1, at level 9 it is worth 0.9 and a tap where he would stand
// opens nothing.
TEST(BossGame, ShowsHimselfFromOneGangsterOn) {
    for (uint64_t level : {9u, 10u}) {
        SCOPED_TRACE(level);
        Folder f("level" + std::to_string(level));
        ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, level}}));
        EXPECT_EQ(f.Play("wait 9\ndump " + f.File("city.json") + "\n" + Tap(Where().boss) + "wait 0.5\ndump " +
                         f.File("tapped.json") + "\n"),
                  0);
        const json city = f.Dump("city.json"), tapped = f.Dump("tapped.json");
        const bool worth = level == 10;
        EXPECT_EQ(Shown(city, "Boss/Body"), worth);
        EXPECT_EQ(Object(tapped, "Model BannerStartBoss") != nullptr, worth);
        EXPECT_EQ(tapped["keyStateGame"], worth ? 210 : 203);
        if (worth) {
            EXPECT_EQ(Text(tapped, "Model BannerStartBoss/DescriptionSmall4"), "Gangsters: +1");
            EXPECT_TRUE(Shown(tapped, "Model BannerStartBoss/Label5"));
            EXPECT_FALSE(Shown(tapped, "Model BannerStartBoss/Glow"));
        }
    }
}

// Three zones worth 1.5 + 2.6 + 4.0 = 8.1 gangsters. The offer says 8; accepting takes the
// money and a hint says what to do; each building goes on its third tap and pays its own
// truncated share, 1 + 2, and the last one what is left of the offer, 5 (its own share is 4),
// while the watchman, whose duty the reset ended, dozes in his booth; the closing banner says 8,
// as the offer did, and resumes play on a city of unbought lots at level 1, the boss gone. The
// gangsters stay 8 when the game starts again (as many as a game quit midway gets), and a lot
// bought after the hand-over stays bought.
TEST(BossGame, AcceptAndHandEveryBuildingOver) {
    Folder f("accept");
    const City city = {{1, 15}, {2, 13}, {3, 10}};
    ASSERT_NO_FATAL_FAILURE(f.SaveCity(city, [](DataGame& g) {
        g.curMoney = BigInteger("123456789");
        g.multiGlobalProfitX3 = 3;
        g.WatchmanTimer(500);
    }));
    uint64_t truncated = 0;
    for (const auto& [zone, level] : city)
        truncated += uint64_t(DataConstants::constBossGungster.at(zone) * float(level));
    ASSERT_EQ(truncated, 7u);
    const uint64_t shares = 8;

    std::string lines = "wait 9\n" + Tap(Where().boss) + "wait 0.5\ndump " + f.File("offer.json") + "\n" +
                        Tap(Where().ok) + "wait 0.6\n";
    lines += "dump " + f.File("reset.json") + "\n";
    for (const auto& [zone, level] : city) lines += HandOver(zone);
    lines += "dump " + f.File("closing.json") + "\n" + Tap(Where().closingOk) + "wait 1.5\ndump " +
             f.File("after.json") + "\n";
    // Zone 1 is free: bought again at once.
    lines += Tap(Where().lots.at(1)) + "wait 0.5\n" + Tap(Where().purchaseOk) + "wait 1.5\n";
    ASSERT_EQ(f.Play(lines), 0);

    const json offer = f.Dump("offer.json");
    EXPECT_EQ(Text(offer, "Model BannerStartBoss/DescriptionSmall4"), "Gangsters: +8");
    EXPECT_TRUE(Shown(offer, "Model BannerStartBoss/Header4"));
    EXPECT_TRUE(Shown(offer, "Model BannerStartBoss/Cancel"));

    const json reset = f.Dump("reset.json");
    EXPECT_EQ(reset["keyStateGame"], 209);
    EXPECT_EQ(reset["game"]["curMoney"], "0");
    EXPECT_EQ(reset["game"]["multiGlobalProfitX3"], 1);
    EXPECT_EQ(reset["game"]["WatchmanTimer"], 0);
    EXPECT_EQ(Owed(reset), 8u);
    EXPECT_FALSE(Shown(reset, "Boss/Body"));
    EXPECT_EQ(Text(reset, "Boss/WorkHint/Text"), "Tap each building three times to hand it over.");
    EXPECT_TRUE(Shown(reset, "Watchman/Booth"));
    EXPECT_FALSE(Shown(reset, "Watchman/Timer")) << "his duty is over: no empty countdown on the street";

    const json closing = f.Dump("closing.json");
    EXPECT_EQ(Gangsters(closing), shares);
    EXPECT_EQ(Owed(closing), 0u);
    EXPECT_EQ(Text(closing, "Model BannerStartBoss/DescriptionSmall4"), "Gangsters: +8");
    EXPECT_FALSE(Object(closing, "Boss/WorkHint"));
    EXPECT_TRUE(Shown(closing, "Model BannerStartBoss/Header5"));
    EXPECT_FALSE(Object(closing, "Model BannerStartBoss/Cancel")) << "the closing banner has no cancel";

    const json after = f.Dump("after.json");
    EXPECT_EQ(after["keyStateGame"], 203);
    EXPECT_FALSE(Object(after, "Model BannerStartBoss"));
    EXPECT_FALSE(Shown(after, "Boss/Body"));
    EXPECT_EQ(Gangsters(after), shares);
    EXPECT_EQ(after["game"]["curMoney"], "0");
    for (int zone = 1; zone <= 9; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(ZoneOf(after, zone)["onBildingZone"].get<bool>());
        EXPECT_EQ(ZoneOf(after, zone)["levelZone"], 1);
    }

    ASSERT_EQ(f.Play("wait 9\ndump " + f.File("again.json") + "\n"), 0);
    const json again = f.Dump("again.json");
    EXPECT_EQ(Gangsters(again), shares);
    EXPECT_TRUE(ZoneOf(again, 1)["onBildingZone"].get<bool>());

    // The statistics count the hand-over and keep the best income the city had before it.
    std::ifstream in(fs::path(f.options.dataDir) / "Statistics.json");
    const json statistics = json::parse(in, nullptr, false);
    EXPECT_EQ(statistics["handOvers"], 1);
    EXPECT_EQ(statistics["gangstersEarned"], shares);
    const std::optional<BigInteger> best = BigIntegerFromText(statistics["bestIncomePerSecond"].get<std::string>());
    ASSERT_TRUE(best);
    EXPECT_GT(*best, 0);
}

// What was bought with gangsters outlives the hand-over: the profit ×3 and zone 2's income ×3
// still work on the city handed back and stay bought, while the money shop's ×3 on zone 2 is
// gone and on offer again.
TEST(BossGame, GangsterUpgradesOutliveTheHandOver) {
    Folder f("kept");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 15}, {2, 13}}, [](DataGame& g) {
        g.saveShopBuyItems.at(1).at(1) = 0; // profit ×3 for 150 gangsters
        g.saveShopBuyItems.at(1).at(6) = 0; // zone 2's income ×3 for 30 gangsters
        g.saveShopBuyItems.at(0).at(4) = 0; // zone 2's first income ×3 for money
        g.multiGlobalProfitX3 = 3;
        g.zoneBuildingDict.at(2).multiZoneCountMoneyToOneTimeX = 9;
    }));
    ASSERT_EQ(f.Play("wait 9\n" + AcceptOffer() + HandOver(1) + HandOver(2) + "dump " + f.File("after.json") + "\n"),
              0);
    const json after = f.Dump("after.json");
    EXPECT_FALSE(ZoneOf(after, 2)["onBildingZone"].get<bool>());
    EXPECT_EQ(after["game"]["multiGlobalProfitX3"], 3);
    EXPECT_EQ(ZoneOf(after, 1)["multiZoneCountMoneyToOneTimeX"], 1);
    EXPECT_EQ(ZoneOf(after, 2)["multiZoneCountMoneyToOneTimeX"], 3);
    EXPECT_EQ(after["game"]["saveShopBuyItems"][1][1], 0);
    EXPECT_EQ(after["game"]["saveShopBuyItems"][1][6], 0);
    EXPECT_EQ(after["game"]["saveShopBuyItems"][0][4], 1);
}

// A game closed after the first of three buildings was handed over: the next start credits the
// gangsters still owed (8 offered, 1 paid) and leaves no zone bought.
TEST(BossGame, QuitInTheMiddleOfTheHandOverCreditsTheRestAtTheNextStart) {
    Folder f("quit");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 15}, {2, 13}, {3, 10}}));
    ASSERT_EQ(f.Play("wait 9\n" + AcceptOffer() + HandOver(1)), 0);

    ASSERT_EQ(f.Play("wait 9\ndump " + f.File("again.json") + "\n"), 0);
    const json again = f.Dump("again.json");
    EXPECT_EQ(Gangsters(again), 8u);
    EXPECT_EQ(Owed(again), 0u);
    for (int zone = 1; zone <= 9; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(ZoneOf(again, zone)["onBildingZone"].get<bool>());
        EXPECT_EQ(ZoneOf(again, zone)["levelZone"], 1);
    }
}

// Away for a quarter of an hour after the first of three buildings was handed over: "Nice!" on
// the welcome-back banner goes back to the hand-over, so the other two still go to the boss, the
// hint goes with the last, and the next start credits nothing a second time.
TEST(BossGame, AnAbsenceInTheHandOverGoesOnAfterCollect) {
    const std::string away = "wait 9\n" + AcceptOffer() + HandOver(1) + "away 900\nwait 2\n";
    View collect;
    {
        Folder probe("away-probe");
        ASSERT_NO_FATAL_FAILURE(probe.SaveCity({{1, 15}, {2, 13}, {3, 10}}));
        ASSERT_EQ(probe.Play(away + "dump " + probe.File("back.json") + "\n"), 0);
        collect = ViewOf(probe.Dump("back.json"), "monoBannerInputGame/Take");
    }
    Folder f("away");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 15}, {2, 13}, {3, 10}}));
    ASSERT_EQ(f.Play(away + Tap(collect) + "wait 1.5\ndump " + f.File("collected.json") + "\n" + HandOver(2) +
                     HandOver(3) + "dump " + f.File("closing.json") + "\n" + Tap(Where().closingOk) + "wait 1.5\n"),
              0);
    const json collected = f.Dump("collected.json");
    EXPECT_EQ(collected["keyStateGame"], 209);
    EXPECT_FALSE(Object(collected, "monoBannerInputGame"));
    const json closing = f.Dump("closing.json");
    EXPECT_TRUE(Shown(closing, "Model BannerStartBoss/Header5")) << "the last building was handed over";
    EXPECT_FALSE(Object(closing, "Boss/WorkHint"));
    for (int zone = 1; zone <= 3; ++zone) EXPECT_FALSE(ZoneOf(closing, zone)["onBildingZone"].get<bool>());
    const uint64_t paid = Gangsters(closing);
    EXPECT_EQ(Owed(closing), 0u);

    ASSERT_EQ(f.Play("wait 9\ndump " + f.File("again.json") + "\n"), 0);
    EXPECT_EQ(Gangsters(f.Dump("again.json")), paid) << "nothing owed is credited again";
}

// The tutorial's last lesson calls the boss out, but a city worth less than a gangster (zone 1
// at level 5: 0.5) gets no offer: he stays hidden, a tap where he stands opens nothing, and
// money and building stay the player's.
TEST(BossGame, TheLastLessonBringsNoOfferForLessThanAGangster) {
    Folder f("lesson9");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 5}}, [](DataGame& g) {
        g.trainingOff = false;
        g.trainingLessons.assign(9, true);
        g.curMoney = BigInteger("123456");
    }));
    // The lesson's last words wait for a tap; then the boss's spot is tapped.
    ASSERT_EQ(f.Play("wait 16\ntap 0.5 0.5\nwait 1\ndump " + f.File("city.json") + "\n" + Tap(Where().boss) +
                     "wait 1\ndump " + f.File("tapped.json") + "\n"),
              0);
    const json city = f.Dump("city.json"), tapped = f.Dump("tapped.json");
    EXPECT_TRUE(city["game"]["trainingOff"].get<bool>()) << "the lesson is over";
    EXPECT_FALSE(Shown(city, "Boss/Body"));
    EXPECT_FALSE(Object(tapped, "Model BannerStartBoss"));
    EXPECT_EQ(tapped["keyStateGame"], 203);
    EXPECT_EQ(tapped["game"]["curMoney"], "123456");
    EXPECT_TRUE(ZoneOf(tapped, 1)["onBildingZone"].get<bool>());
    EXPECT_EQ(ZoneOf(tapped, 1)["levelZone"], 5);
    EXPECT_EQ(Gangsters(tapped), 0u);
}

// A hand-over cut off by a quit, and the game started again two hours later: the auto-harvest
// zone still waiting for the boss earns nothing for him meanwhile, the gangsters owed are paid
// (8 in all, as a finished hand-over pays), and that zone, bought again, shows its coin and
// produces like any new one.
TEST(BossGame, AnAbsenceInTheHandOverPaysNothingAndAZoneBoughtAgainProduces) {
    Folder f("absence");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 15}, {2, 13}, {3, 10}}, [](DataGame& g) {
        g.zoneBuildingDict.at(1).onAutoHarvest = true;
        g.curMoney = BigInteger("1000");
    }));
    ASSERT_EQ(f.Play("wait 9\n" + AcceptOffer() + HandOver(2)), 0);

    f.options.now = "2026-03-01T10:31:00";
    ASSERT_EQ(f.Play("wait 9\ndump " + f.File("again.json") + "\n" + Tap(Where().lots.at(1)) + "wait 0.5\n" +
                     Tap(Where().purchaseOk) + "wait 4\ndump " + f.File("bought.json") + "\n"),
              0);
    const json again = f.Dump("again.json");
    EXPECT_EQ(Gangsters(again), 8u);
    for (int zone = 1; zone <= 9; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(ZoneOf(again, zone)["onBildingZone"].get<bool>());
        EXPECT_EQ(ZoneOf(again, zone)["coinAccrued"], "0");
    }
    const json bought = f.Dump("bought.json");
    ASSERT_TRUE(ZoneOf(bought, 1)["onBildingZone"].get<bool>());
    EXPECT_NE(ZoneOf(bought, 1)["coinAccrued"], "0") << "a 2-second cycle has paid";
    EXPECT_TRUE(Object(bought, "Model Coin")) << "its coin shows";
}

// Cancel closes the offer and changes nothing: money, buildings and gangsters as they were, play
// resumes and the boss stands there again.
TEST(BossGame, CancelChangesNothing) {
    Folder f("cancel");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 10}, {4, 3}}, [](DataGame& g) { g.curMoney = BigInteger("5000"); }));
    ASSERT_EQ(f.Play("wait 9\ndump " + f.File("before.json") + "\n" + Tap(Where().boss) + "wait 0.5\n" +
                     Tap(Where().cancel) + "wait 1.5\ndump " + f.File("after.json") + "\n"),
              0);
    const json before = f.Dump("before.json"), after = f.Dump("after.json");
    EXPECT_EQ(after["keyStateGame"], 203);
    EXPECT_FALSE(Object(after, "Model BannerStartBoss"));
    EXPECT_EQ(after["game"]["curMoney"], before["game"]["curMoney"]);
    EXPECT_EQ(Gangsters(after), 0u);
    EXPECT_EQ(Owed(after), 0u);
    for (int zone : {1, 4}) {
        EXPECT_TRUE(ZoneOf(after, zone)["onBildingZone"].get<bool>());
        EXPECT_EQ(ZoneOf(after, zone)["levelZone"], ZoneOf(before, zone)["levelZone"]);
    }
    EXPECT_TRUE(Shown(after, "Boss/Body"));
}


// The question button beside the counters opens what gangsters do, with the player's numbers: a
// power of 0.125 is 12 % a gangster (12.5 rounds to the even 12), 40 of them give 480 %. Its
// close button resumes play.
TEST(BossGame, TheQuestionButtonExplainsTheGangsters) {
    Folder f("question");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 2}}, [](DataGame& g) {
        g.moneyGangsters.powerMoneyGangsters = 0.125f;
        g.moneyGangsters.ValMoneyGangsters(40);
    }));
    ASSERT_EQ(f.Play("wait 9\ndump " + f.File("city.json") + "\n" + Tap(Where().question) + "wait 0.5\ndump " +
                     f.File("info.json") + "\n" + Tap(Where().questionClose) + "wait 1\ndump " + f.File("after.json") +
                     "\n"),
              0);
    EXPECT_TRUE(Shown(f.Dump("city.json"), "ButtonMoneyQuestion"));
    const json info = f.Dump("info.json");
    EXPECT_EQ(info["keyStateGame"], 210);
    EXPECT_EQ(Text(info, "BannerInfoBoss/Description"), "Each gangster adds 12% to all your income.");
    EXPECT_EQ(Text(info, "BannerInfoBoss/Gangsters"), "Gangsters: 40. Income bonus: +480%.");
    EXPECT_FALSE(Shown(info, "ButtonMoneyQuestion"));
    EXPECT_TRUE(Shown(info, "BannerInfoBoss/Close"));
    const json after = f.Dump("after.json");
    EXPECT_FALSE(Object(after, "BannerInfoBoss"));
    EXPECT_EQ(after["keyStateGame"], 203);
    EXPECT_TRUE(Shown(after, "ButtonMoneyQuestion"));
}

// While the friends panel is open the boss stands in the city and says what friends do, in his
// speech balloon; it goes when play resumes. (No screen control opens that panel yet: the state
// is set as the friends button will set it.)
TEST(BossGame, SpeaksInHisBalloonWhileTheFriendsPanelIsOpen) {
    Folder f("balloon");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 2}}));
    app::Game game(f.options);
    ASSERT_TRUE(Folder::StartPlay(game));
    auto seconds = [&](double s) {
        for (int i = 0; i < int(s / kDt + 0.5); ++i) game.frame(kDt);
    };
    seconds(1.5);
    const engine::SceneObject* body = game.scene().find(std::string_view("Boss/Body"));
    ASSERT_TRUE(body && body->sprite);
    EXPECT_FALSE(body->sprite->enabled) << "worth 0.2 gangsters";
    UtilityChief::ChangeStateGame(Tag::GlobalState_OnFriendsBilding);
    seconds(0.2);
    const engine::SceneObject* balloon = game.scene().findByName("monoBalloonTxt");
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->find("Speech/Text")->text->text,
              "Friends in the business? Each one doubles a building's income!");
    EXPECT_TRUE(balloon->find("Speech/Text")->text->enabled);
    EXPECT_TRUE(balloon->find("Speech/Balloon")->sprite->enabled);
    EXPECT_TRUE(body->sprite->enabled);
    EXPECT_FALSE(game.scene().find(std::string_view("Boss"))->collider->enabled) << "not to be tapped meanwhile";

    // The first time, the window about friends opens over the city: the balloon is not drawn
    // under it, and speaks again once it is closed.
    seconds(0.6);
    engine::SceneObject* info = game.scene().findByName("monoBannerInfoFriendsInBilding");
    ASSERT_TRUE(info);
    EXPECT_FALSE(balloon->activeInHierarchy());
    ASSERT_TRUE(info->find("Close") && info->find("Close")->button);
    EXPECT_TRUE(info->find("Close")->button->click());
    seconds(0.6);
    EXPECT_FALSE(game.scene().findByName("monoBannerInfoFriendsInBilding"));
    EXPECT_TRUE(balloon->activeInHierarchy());
    EXPECT_TRUE(balloon->find("Speech/Text")->text->enabled);
    EXPECT_TRUE(balloon->find("Speech/Balloon")->sprite->enabled);

    UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
    seconds(1.5);
    EXPECT_FALSE(game.scene().findByName("monoBalloonTxt"));
    EXPECT_FALSE(body->sprite->enabled);
    EXPECT_EQ(Chief::Use->keyStateGame, Tag::GlobalState_None);
    game.quit();
}

// A zone's one-time analytics event goes out once a run: zone 1 bought, handed over to the boss
// and bought again sends "single_purchase_building01" once to each of the four services.
TEST(BossGame, AZoneBoughtTwiceInARunSendsItsOneTimeEventOnce) {
    Folder f("single");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{2, 13}}));
    std::string lines = "wait 9\n" + Tap(Where().lots.at(1)) + "wait 0.5\n" + Tap(Where().purchaseOk) + "wait 1.5\n";
    lines += AcceptOffer() + HandOver(1) + HandOver(2) + "wait 0.5\n" + Tap(Where().closingOk) + "wait 1.5\n";
    lines += Tap(Where().lots.at(1)) + "wait 0.5\n" + Tap(Where().purchaseOk) + "wait 1.5\ndump " + f.File("end.json") +
             "\n";
    ASSERT_EQ(f.Play(lines), 0);
    EXPECT_TRUE(ZoneOf(f.Dump("end.json"), 1)["onBildingZone"].get<bool>()) << "bought again";
    std::map<std::string, int> sent;
    std::ifstream journal(fs::path(f.options.dataDir) / "analytics.jsonl");
    for (std::string line; std::getline(journal, line);) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        const json event = json::parse(line);
        if (event["name"] == "single_purchase_building01") ++sent[event["service"]];
    }
    EXPECT_EQ(sent,
              (std::map<std::string, int>{{"appmetrica", 1}, {"appsflyer", 1}, {"facebook", 1}, {"firebase", 1}}));
}

// Away for a quarter of an hour with the boss's offer open: the welcome-back banner opens over it
// and "Nice!" comes back to the offer with play stopped, past the characters' return to play;
// a double tap on its Cancel turns it down once, and play goes on with the city kept.
TEST(BossGame, AnAbsenceOverHisOpenOfferComesBackToIt) {
    const std::string away = "wait 9\n" + Tap(Where().boss) + "wait 0.5\naway 900\nwait 2\n";
    View collect;
    {
        Folder probe("offer-away-probe");
        ASSERT_NO_FATAL_FAILURE(probe.SaveCity({{1, 15}}));
        ASSERT_EQ(probe.Play(away + "dump " + probe.File("back.json") + "\n"), 0);
        collect = ViewOf(probe.Dump("back.json"), "monoBannerInputGame/Take");
    }
    Folder f("offer-away");
    ASSERT_NO_FATAL_FAILURE(f.SaveCity({{1, 15}}));
    ASSERT_EQ(f.Play(away + Tap(collect) + "wait 2\ndump " + f.File("collected.json") + "\n" + Tap(Where().cancel) +
                     Tap(Where().cancel) + "wait 1.5\ndump " + f.File("declined.json") + "\n"),
              0);
    const json collected = f.Dump("collected.json");
    EXPECT_EQ(collected["keyStateGame"], 210);
    EXPECT_FALSE(Object(collected, "monoBannerInputGame"));
    EXPECT_TRUE(Shown(collected, "Model BannerStartBoss/Cancel"));
    const json declined = f.Dump("declined.json");
    EXPECT_EQ(declined["keyStateGame"], 203);
    EXPECT_FALSE(Object(declined, "Model BannerStartBoss"));
    EXPECT_TRUE(ZoneOf(declined, 1)["onBildingZone"].get<bool>());
    EXPECT_EQ(Owed(declined), 0u);
}

} // namespace
