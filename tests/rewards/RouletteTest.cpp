#include "tests/TextLayout.h"
#include "tests/rewards/RewardsGame.h"

#include "core/Rand.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"
#include "economy/DataValueUtils.h"
#include "player/statistics/DataStatistics.h"
#include "rewards/roulette/ComponentRoulette.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

class RouletteGame : public RewardsGame {
protected:
    engine::SceneObject* Panel() { return EntityObjects::Object(ID::entityRoulette); }
    engine::SceneObject* PanelPart(const char* path) { return Panel() ? Panel()->find(path) : nullptr; }
    bool Shown(const char* path) {
        engine::SceneObject* o = PanelPart(path);
        return o && o->activeInHierarchy();
    }
    bool TextShown(const char* path) { return Shown(path) && PanelPart(path)->text->enabled; }
    std::string Text(const char* path) { return PanelPart(path) ? PanelPart(path)->text->text : "?"; }
    int Key() const { return UtilityChief::StateGame(); }
    engine::SceneObject* Wheel() { return PanelPart("Wheel"); }
    bool SpinOffered() { return PanelPart("Spin") && PanelPart("Spin")->button->interactable; }
    Roulette& roulette() { return data().roulette; }

    void Open() {
        ASSERT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
        Seconds(0.2);
        ASSERT_NO_FATAL_FAILURE(TapObject("ButtonRoulette"));
        Seconds(0.4);
        ASSERT_NE(Panel(), nullptr);
    }
    // A tap on Spin, then the wheel turns, stops and pays; true once it is offered again.
    bool Spin(float dt = kDt) {
        if (!SpinOffered()) return false;
        Tap(ViewOf(*PanelPart("Spin")), 0);
        if (!RunUntil([this] { return Wheel() && Wheel()->rigidBody->angularVelocity != 0; }, 15, dt)) return false;
        return RunUntil([this] { return SpinOffered(); }, 60, dt);
    }
};

// A new game's wheel has three free spins and the free-spin marker; each free spin is a watched
// advert. After three: no free spin, three hours queued, the crystal marker and the countdown of
// the first hour; the next spin costs 10 crystals and queues nothing more. Closing resumes play.
TEST_F(RouletteGame, ThreeFreeSpinsThenTheQueueIsFullAndSpinsCostCrystals) {
    ASSERT_NO_FATAL_FAILURE(Start(AdViewerOutcome::Watched));
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(0.2);
    EXPECT_TRUE(Shown("MarkerFree"));
    EXPECT_FALSE(Shown("MarkerCrystal"));
    EXPECT_EQ(Text("FreeCount"), "3");
    EXPECT_FALSE(TextShown("Countdown"));
    EXPECT_EQ(Text("Wheel/Label2"), DataValueUtils::BigIntToString(DataValueUtils::GetProfitAllBuildingSumm(1) * 2));
    EXPECT_EQ(Text("Wheel/Label0"), "15 min");
    EXPECT_EQ(Text("Spin/Label"), "Spin (advert)") << "a free spin plays an advert first";
    // Zone 1 is part-way through a cycle: either time prize would finish it, one coin.
    EXPECT_EQ(Text("Prize"), "15 min prize: +1<size=70%></size> at your buildings\n"
                             "30 min prize: +1<size=70%></size> at your buildings");

    const std::uint64_t crystals = data().curCrystal;
    for (int spin = 0; spin < 3; ++spin) ASSERT_TRUE(Spin()) << spin;
    EXPECT_EQ(roulette().numFreeRotat(), 0);
    ASSERT_EQ(roulette().listTimeToNewrotation.size(), 3u);
    EXPECT_FLOAT_EQ(roulette().listTimeToNewrotation[2], 3600);
    EXPECT_FLOAT_EQ(roulette().listTimeToNewrotation[1], 3600);
    EXPECT_TRUE(Shown("MarkerCrystal"));
    EXPECT_FALSE(Shown("MarkerFree"));
    EXPECT_TRUE(TextShown("Countdown"));
    EXPECT_EQ(Text("Countdown").substr(0, 4), "00:5"); // the first hour, running
    EXPECT_EQ(Text("FreeCount"), "0");
    EXPECT_EQ(Text("Spin/Label"), "Spin") << "a spin for crystals plays no advert";

    const std::uint64_t before = data().curCrystal;
    ASSERT_TRUE(Spin());
    const std::uint64_t won = data().curCrystal + 10 - before; // 20 when sector 5 came up
    EXPECT_TRUE(won == 0 || won == 20) << won;
    EXPECT_EQ(roulette().listTimeToNewrotation.size(), 3u);
    EXPECT_GE(data().curCrystal + 10, crystals);
    ASSERT_TRUE(DataStatistics::Use);
    EXPECT_EQ(DataStatistics::Use->wheelSpins, 4u) << "the paid spin counts too";
    EXPECT_EQ(DataStatistics::Use->advertsWatched, 3u) << "an advert a free spin";

    ASSERT_NO_FATAL_FAILURE(TapObject(Panel()->path() + "/Close"));
    Seconds(0.4);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
}

// Without a free spin and with fewer than 10 crystals the spin stays off; the queue runs down by
// an absence: [600, 3600, 3600] and 4500 s away give two spins back and [3300].
TEST_F(RouletteGame, NoSpinWithoutCrystalsAndTheQueueCatchesUpOnAnAbsence) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    roulette().numFreeRotat(0);
    roulette().listTimeToNewrotation = {600, 3600, 3600};
    data().curCrystal = 9;
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(0.2);
    EXPECT_FALSE(SpinOffered());
    EXPECT_TRUE(Shown("MarkerCrystal"));
    EXPECT_EQ(Text("Countdown").substr(0, 5), "00:09");

    game->away(4500);
    Seconds(0.2);
    EXPECT_EQ(roulette().numFreeRotat(), 2);
    ASSERT_EQ(roulette().listTimeToNewrotation.size(), 1u);
    EXPECT_NEAR(roulette().listTimeToNewrotation[0], 3300, 2);
    EXPECT_TRUE(SpinOffered());
    // In play only the first entry counts down; when it runs out its spin comes back, the
    // next one starts and the markers follow.
    roulette().numFreeRotat(0);
    roulette().listTimeToNewrotation = {0.5f, 3600, 3600};
    Seconds(1);
    EXPECT_EQ(roulette().numFreeRotat(), 1);
    ASSERT_EQ(roulette().listTimeToNewrotation.size(), 2u);
    EXPECT_NEAR(roulette().listTimeToNewrotation[0], 3599.5f, 0.1f);
    EXPECT_FLOAT_EQ(roulette().listTimeToNewrotation[1], 3600);
    EXPECT_TRUE(Shown("MarkerFree"));
    EXPECT_EQ(Text("Countdown"), "00:59:59");

    // A stop with the arrow on no sector pays nothing and lights nothing.
    PanelPart("Arrow")->tag = "Untagged";
    const std::uint64_t crystals = data().curCrystal, gangsters = data().moneyGangsters.ValMoneyGangsters();
    const BigInteger money = data().curMoney;
    UtilsProcessor::EnableBeh(ID::entityRoulette, TypeEnumAI::AI_Hit);
    Seconds(0.5);
    EXPECT_EQ(data().curCrystal, crystals);
    EXPECT_EQ(data().moneyGangsters.ValMoneyGangsters(), gangsters);
    EXPECT_EQ(data().curMoney, money);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(PanelPart(("Wheel/Highlight" + std::to_string(k)).c_str())->sprite->color.a, 0) << k;
}

// Two draws in a row never give the same speed class (short of seven repeats in a row); every
// class comes up, each impulse within its class's range.
TEST(RollTheDice, NoClassTwiceInARowAndImpulsesWithinTheirRanges) {
    Rand::rnd.SetState(2024);
    ecs::Entity panel = GameWorld().create();
    GameWorld().add<ComponentRoulette>(panel);
    std::array<int, 7> seen{};
    int last = 0;
    for (int i = 0; i < 300; ++i) {
        const float impulse = ComponentRoulette::RollTheDice(panel);
        const int drawn = GameWorld().get<ComponentRoulette>(panel)->rollTheDiceLast;
        EXPECT_NE(drawn, last) << i;
        const auto [low, high] = ComponentRoulette::impulses[size_t(drawn)];
        EXPECT_GE(impulse, low);
        EXPECT_LT(impulse, high);
        ++seen[size_t(drawn)];
        last = drawn;
    }
    for (int k = 0; k < 7; ++k) EXPECT_GT(seen[size_t(k)], 0) << k;
    GameWorld().release(panel);
}

// A free spin whose advert is closed early costs nothing, does not turn the wheel, and the panel
// closes when play resumes.
TEST_F(RouletteGame, AnAdvertClosedEarlyClosesThePanelAndSpendsNothing) {
    ASSERT_NO_FATAL_FAILURE(Start(AdViewerOutcome::Closed));
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(0.2);
    ASSERT_TRUE(SpinOffered());
    Tap(ViewOf(*PanelPart("Spin")));
    EXPECT_TRUE(RunUntil([this] { return Panel() == nullptr; }, 30));
    EXPECT_EQ(roulette().numFreeRotat(), 3);
    EXPECT_TRUE(roulette().listTimeToNewrotation.empty());
    EXPECT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
}

// Paid for, a spin pays its prize: a close tapped while the wheel turns brakes it, pays what it
// stops on and then closes the panel (a free spin's advert or a crystal spin alike).
TEST_F(RouletteGame, ClosingWhileTheWheelTurnsStillPaysThePrize) {
    for (bool crystals : {false, true}) {
        SCOPED_TRACE(crystals ? "crystal spin" : "free spin");
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(BuyZone1());
        if (crystals) {
            roulette().numFreeRotat(0);
            roulette().listTimeToNewrotation = {3600, 3600, 3600};
        }
        const std::uint64_t spinsBefore = DataStatistics::Use->wheelSpins;
        ASSERT_NO_FATAL_FAILURE(Open());
        Seconds(0.2);
        ASSERT_TRUE(SpinOffered());
        Tap(ViewOf(*PanelPart("Spin")), 0);
        ASSERT_TRUE(RunUntil([this] { return Wheel() && Wheel()->rigidBody->angularVelocity != 0; }, 15));
        ASSERT_TRUE(RunUntil([this] { return !Find("Ads Overlay") || !Find("Ads Overlay")->activeInHierarchy(); }, 10));
        ASSERT_GT(std::fabs(Wheel()->rigidBody->angularVelocity), ComponentRoulette::stopDegreesPerSecond)
            << "still turning";
        ASSERT_NO_FATAL_FAILURE(TapObject(Panel()->path() + "/Close", 0));
        // A hasty second tap on the close changes nothing.
        if (Panel()) Tap(ViewOf(*PanelPart("Close")), 0);
        EXPECT_TRUE(RunUntil([this] { return Panel() == nullptr; }, 3)) << "the wheel brakes and the panel goes";
        EXPECT_EQ(DataStatistics::Use->wheelSpins, spinsBefore + 1) << "the prize was paid";
        EXPECT_EQ(roulette().spinPaid, Roulette::notPaid);
        EXPECT_TRUE(RunUntil([this] { return Key() == Tag::GlobalState_None; }, 5));
        game.reset();
        std::filesystem::remove_all(dir);
    }
}

// A spin cut off by quitting the game is given back at the next start: the free spin and the
// hour it queued, or the 10 crystals.
TEST_F(RouletteGame, ASpinCutOffByQuittingIsGivenBackAtTheNextStart) {
    for (bool crystals : {false, true}) {
        SCOPED_TRACE(crystals ? "crystal spin" : "free spin");
        pastTutorial = true;
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(BuyZone1());
        if (crystals) {
            roulette().numFreeRotat(0);
            roulette().listTimeToNewrotation = {3600, 3600, 3600};
        }
        const Roulette wheelBefore = roulette();
        const std::uint64_t crystalsBefore = data().curCrystal;
        ASSERT_NO_FATAL_FAILURE(Open());
        Seconds(0.2);
        Tap(ViewOf(*PanelPart("Spin")), 0);
        ASSERT_TRUE(RunUntil([this] { return Wheel() && Wheel()->rigidBody->angularVelocity != 0; }, 15));
        ASSERT_NE(roulette().spinPaid, Roulette::notPaid);
        game->quit();
        game.reset();

        pastTutorial = false; // the same data folder, as it was left
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(data().curCrystal, crystalsBefore);
        EXPECT_EQ(roulette().numFreeRotat(), wheelBefore.numFreeRotat());
        EXPECT_EQ(roulette().listTimeToNewrotation.size(), wheelBefore.listTimeToNewrotation.size());
        EXPECT_EQ(roulette().spinPaid, Roulette::notPaid);
        game.reset();
        std::filesystem::remove_all(dir);
    }
}

// 60 seeded spins under physics (frames of 0.1 s: five physics steps each): every prize paid is
// the sector under the arrow where the wheel stopped, and every sector comes up.
TEST_F(RouletteGame, SixtySpinsPayTheSectorUnderTheArrowAndEverySectorComesUp) {
    constexpr float kCoarse = 0.1f;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(BuyZone1());
    roulette().numFreeRotat(0);
    roulette().listTimeToNewrotation = {3600, 3600, 3600};
    data().curCrystal = 1000;
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(0.2);
    std::array<int, 6> counts{};
    for (int spin = 0; spin < 60; ++spin) {
        data().WatchmanTimer(86400);
        roulette().listTimeToNewrotation = {3600, 3600, 3600};
        const std::uint64_t crystals = data().curCrystal, gangsters = data().moneyGangsters.ValMoneyGangsters();
        const BigInteger money = data().curMoney, income = DataValueUtils::GetProfitAllBuildingSumm(1);
        const BigInteger coins = data().zoneBuildingDict.at(1).coinAccrued;
        ASSERT_TRUE(Spin(kCoarse)) << spin;

        int paid = -1;
        const float skipped = 86400 - data().WatchmanTimer();
        if (data().curCrystal + 10 == crystals + 20)
            paid = 5;
        else if (data().moneyGangsters.ValMoneyGangsters() == gangsters + 1)
            paid = 1;
        else if (data().curMoney == money + income * 2)
            paid = 2;
        else if (data().curMoney == money + income * 3)
            paid = 4;
        else if (std::fabs(skipped - 900) < 60)
            paid = 0;
        else if (std::fabs(skipped - 3600) < 60)
            paid = 3;
        ASSERT_GE(paid, 0) << "spin " << spin << ": no prize recognised";
        ++counts[size_t(paid)];
        // The line under the wheel says what this spin paid.
        const BigInteger atBuildings = data().zoneBuildingDict.at(1).coinAccrued - coins;
        const std::string won = Text("Prize");
        const std::string expected =
            paid == 5   ? "+20 crystals"
            : paid == 1 ? "+1 gangster"
            : paid == 2 || paid == 4
                ? "+" + DataValueUtils::BigIntToStringInline(data().curMoney - money) + " cash"
                : (paid == 0 ? "15 min" : "30 min") +
                      (atBuildings == 0 ? std::string(" skipped: no building earned")
                                        : " skipped, +" + DataValueUtils::BigIntToString(atBuildings));
        EXPECT_EQ(won.rfind("You won: ", 0), 0u) << won;
        EXPECT_NE(won.find(expected), std::string::npos) << "spin " << spin << ": " << won << " for " << expected;

        // Sector k spans 60° around k × 60° clockwise from the top; the wheel has turned by its
        // rotation counter-clockwise, and the arrow points down from the top.
        const double turned = std::fmod(std::fmod(double(Wheel()->rotation()), 360.0) + 360.0, 360.0);
        const int under = int(std::lround(turned / 60)) % 6;
        // It never stops on a boundary (the arrow's tip spans 0.72° either side of it).
        const double fromEdge = std::fabs(std::fmod(turned, 60.0) - 30);
        EXPECT_GT(fromEdge, 0.7) << "spin " << spin << " stopped at " << turned << "°";
        EXPECT_EQ(paid, under) << "spin " << spin << " stopped at " << turned << "°";
    }
    std::printf("roulette: 60 spins, sector counts %d %d %d %d %d %d\n", counts[0], counts[1], counts[2], counts[3],
                counts[4], counts[5]);
    for (int k = 0; k < 6; ++k) EXPECT_GT(counts[size_t(k)], 0) << "sector " << k;
}

// A wheel coming to rest with the arrow exactly on the boundary of sectors 0 and 1 counts for
// neither: it creeps on the way it turned into sector 1 and pays that one, with its highlight.
TEST_F(RouletteGame, AWheelStoppingOnABoundaryMovesOnIntoOneSector) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        TearDown();
        SetUp();
        options.language = language;
        ASSERT_NO_FATAL_FAILURE(Start(AdViewerOutcome::Watched));
        ASSERT_NO_FATAL_FAILURE(BuyZone1());
        ASSERT_NO_FATAL_FAILURE(Open());
        Seconds(0.2);
        const std::uint64_t gangsters = data().moneyGangsters.ValMoneyGangsters();
        Wheel()->setRotation(Wheel()->parent()->rotation() + 30);
        Seconds(0.1); // the arrow meets both sectors
        EXPECT_EQ(PanelPart("Arrow")->tag, "") << "a boundary names neither sector";
        Wheel()->rigidBody->angularVelocity = 1; // under the stop: at rest at once
        ASSERT_TRUE(RunUntil([this, gangsters] { return data().moneyGangsters.ValMoneyGangsters() > gangsters; }, 3))
            << "sector 1 pays a gangster";
        const double turned = std::fmod(std::fmod(double(Wheel()->rotation()), 360.0) + 360.0, 360.0);
        EXPECT_GT(turned, 32);
        EXPECT_LT(turned, 36);
        EXPECT_EQ(PanelPart("Arrow")->tag, "rouletteColliderSector1");
        Seconds(0.2);
        ASSERT_NO_FATAL_FAILURE(CheckScreen(game->scene(), std::string("wheel-arrow-in-sector-") + language + ".png"));
    }
}

} // namespace
