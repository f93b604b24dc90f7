#include "app/Game.h"
#include "buildings/Building_AI.h"
#include "buildings/Building_Actor.h"
#include "buildings/ComponentBuilding.h"
#include "buildings/MonoSignZone.h"
#include "characters/templates/ComponentAnimKinet.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Level.h"
#include "core/ProcessorAI.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/input/TouchInput.h"
#include "core/movement/ComponentMoveBezier.h"
#include "core/utils/U.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/engine/Scene.h"
#include "services/ads/AdsServices.h"
#include "tests/PastTutorial.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/MonoTxt.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 60;

// Lot centres of the level, as view points of the 720 × 1280 reference view.
engine::Vec2 LotView(int zone) {
    const float xs[3] = {112, 317, 522}, ys[3] = {460, 720, 980};
    return {xs[(zone - 1) % 3] / 720, ys[(zone - 1) / 3] / 1280};
}

ParamsZoneBuilding& Zone(int z) { return DataGame::Use->zoneBuildingDict.at(z); }

Building_Actor* Actor(int z) {
    for (Building_Actor* a : ID::listBuilding_Actor)
        if (a->typeActor == z) return a;
    return nullptr;
}

engine::SceneObject* Find(Building_Actor* a, const char* path) { return a->object().find(path); }

ComponentBuilding& BuildingOf(int z) { return *GameWorld().get<ComponentBuilding>(Actor(z)->entity()); }

// The indexes of a widget list whose entries are shown.
template <class Shown>
std::vector<size_t> ShownAt(const std::vector<engine::SceneObject*>& list, Shown shown) {
    std::vector<size_t> at;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && shown(*list[i])) at.push_back(i);
    return at;
}
std::vector<size_t> ImagesShown(const std::vector<engine::SceneObject*>& list) {
    return ShownAt(list, [](const engine::SceneObject& o) { return WidgetParts::ImageEnabled(o); });
}
std::vector<size_t> TextsShown(const std::vector<engine::SceneObject*>& list) {
    return ShownAt(list, [](const engine::SceneObject& o) { return o.text && o.text->enabled; });
}
using Indexes = std::vector<size_t>;

// The real game in-process, on a fresh data folder, with touches fed as the window would.
class CityGame : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tt-city-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    app::Options options;
    std::unique_ptr<app::Game> game;

    void SetUp() override {
        fs::remove_all(dir);
        options.headless = true;
        options.dataDir = (dir / "data").string();
        options.seed = 11;
        options.now = "2026-03-01T08:30:00";
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }

    // Callers stop at a fatal failure (ASSERT_NO_FATAL_FAILURE(Start())).
    void Start() {
        if (pastTutorial) {
            ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now));
        }
        game = std::make_unique<app::Game>(options);
        game->start();
        auto running = [this] { return game->scene().index() == 1 && ProcessorAI::onWorkStarter && DataGame::Use; };
        for (int i = 0; i < 60 * 20 && !running(); ++i) Frame();
        ASSERT_TRUE(running()) << "at " << game->time() << " s, frames " << game->frames();
        Seconds(1.5); // the buildings' start routines
    }
    void Frame() { game->frame(kDt); }
    // Whether Start begins from a game whose tutorial is over (else a brand-new one).
    bool pastTutorial = true;
    void Seconds(double s) {
        for (int i = 0; i < int(s / kDt + 0.5); ++i) Frame();
    }
    void Touch(engine::Vec2 view, double seconds) {
        TouchInput::SetAtView(present::TouchPhase::Began, view.x, view.y);
        Frame();
        for (int i = 0; i < int(seconds / kDt); ++i) {
            TouchInput::SetAtView(present::TouchPhase::Stationary, view.x, view.y);
            Frame();
        }
        TouchInput::SetAtView(present::TouchPhase::Ended, view.x, view.y);
        Frame();
        TouchInput::Clear();
    }
    // A finger held on zone z's level-up tablet.
    void HoldTablet(int z, double seconds) { Touch(LotView(z) + engine::Vec2{0, 40.0f / 1280}, seconds); }
    void Tap(int zone) {
        Touch(LotView(zone), 0.1);
        Seconds(0.1);
    }
    void Press(ecs::Entity banner, const char* path) {
        engine::SceneObject* o = EntityObjects::Object(banner);
        ASSERT_NE(o, nullptr);
        engine::SceneObject* b = o->find(path);
        ASSERT_TRUE(b && b->button);
        EXPECT_TRUE(b->button->click());
    }
    int Key() const { return UtilityChief::StateGame(); }

    void BuyZone(int z) {
        Tap(z);
        Seconds(0.3); // grown
        ecs::Entity banner = ID::entBildingBannerBuySelf;
        ASSERT_TRUE(GameWorld().exists(banner));
        EXPECT_EQ(Key(), Tag::GlobalState_OffAllBeh);
        Press(banner, "Ok");
        Seconds(1.5); // the appearance
        EXPECT_TRUE(Zone(z).onBildingZone);
        EXPECT_FALSE(GameWorld().exists(banner));
        EXPECT_EQ(Key(), Tag::GlobalState_None);
    }
    // Until zone z's coin appears, still flying in; the none handle when none comes.
    ecs::Entity CoinAppearing(int z) {
        for (int i = 0; i < 60 * 5 && !GameWorld().exists(BuildingOf(z).chest); ++i) Frame();
        return BuildingOf(z).chest;
    }
    // Until zone z has a coin resting at its spot.
    void WaitForCoin(int z) {
        for (int i = 0; i < 60 * 20; ++i) {
            ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(Actor(z)->entity());
            if (cb && GameWorld().exists(cb->chest) && Zone(z).coinAccrued > 0) break;
            Frame();
        }
        Seconds(0.5); // the coin's flight into place
    }
};

// A new game buys zone 1, collects, levels it to 25 (its speed doubles) by tapping and by
// holding, buys zone 2; the game quits, is reloaded, and every zone record is as it was.
TEST_F(CityGame, BuyCollectLevelUpBuyAgainThenReloadUnchanged) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(ID::listBuilding_Actor.size(), 9u);
    ASSERT_FALSE(Zone(1).onBildingZone);
    const BigInteger price1 = DataConstants::pricesForZone[0][0].Price();
    DataGame::Use->curMoney = price1;

    BuyZone(1);
    EXPECT_EQ(DataGame::Use->curMoney, 0);

    // A bar fills, a coin appears, a tap takes the waiting money into the counter.
    WaitForCoin(1);
    EXPECT_FLOAT_EQ(Zone(1).curProgressBar, 1.0f);
    BigInteger waiting = Zone(1).coinAccrued;
    ASSERT_GT(waiting, 0);
    Tap(1);
    EXPECT_EQ(DataGame::Use->curMoney, waiting);
    EXPECT_EQ(Zone(1).coinAccrued, 0);
    Seconds(0.2);
    EXPECT_LT(Zone(1).curProgressBar, 1.0f); // production restarted

    // Level-up mode: the tablet shows; a touch that only begins does nothing, staying levels up.
    DataGame::Use->curMoney = BigInteger("1000000000");
    UtilityChief::ChangeStateGame(Tag::GlobalState_OnUpgradeBilding);
    Seconds(0.5);
    EXPECT_TRUE(Find(Actor(1), "Tablet")->activeInHierarchy());
    const float speed1 = DataConstants::GetSpeedProductionZone(*DataGame::Use, 1, 0);
    const BigInteger before = DataGame::Use->curMoney;
    HoldTablet(1, 0.0);
    Seconds(0.2);
    uint64_t afterTap = Zone(1).levelZone;
    EXPECT_LE(afterTap, 2u);
    HoldTablet(1, 3.0);
    Seconds(0.2);
    ASSERT_GE(Zone(1).levelZone, 25u) << "holding levels up level after level";
    EXPECT_LT(DataGame::Use->curMoney, before);
    EXPECT_FLOAT_EQ(Zone(1).multiZoneSpeedX, 2.0f);
    EXPECT_FLOAT_EQ(DataConstants::GetSpeedProductionZone(*DataGame::Use, 1, 0), speed1 * 2);

    // Leaving the mode replays the appearance and play resumes.
    UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
    Seconds(1.5);
    EXPECT_EQ(Key(), Tag::GlobalState_None);
    EXPECT_FALSE(Find(Actor(1), "Tablet")->activeInHierarchy());
    EXPECT_TRUE(Find(Actor(1), "Work")->activeInHierarchy());

    DataGame::Use->curMoney += DataConstants::pricesForZone[0][1].Price();
    BuyZone(2);
    Seconds(1);

    std::map<int, ParamsZoneBuilding> zones = DataGame::Use->zoneBuildingDict;
    BigInteger money = DataGame::Use->curMoney;
    game->quit();
    game.reset();

    ASSERT_NO_FATAL_FAILURE(Start());
    // Production went on between the quit and the reload only for the absence the clock saw
    // (none here): the records are the saved ones, apart from the bars that kept running.
    for (int z = 1; z <= 9; ++z) {
        SCOPED_TRACE(z);
        const ParamsZoneBuilding& now = Zone(z);
        EXPECT_EQ(now.onBildingZone, zones[z].onBildingZone);
        EXPECT_EQ(now.levelZone, zones[z].levelZone);
        EXPECT_EQ(now.curSegmentNumer, zones[z].curSegmentNumer);
        EXPECT_EQ(now.multiZoneSpeedX, zones[z].multiZoneSpeedX);
        EXPECT_EQ(now.pricesUpgrade, zones[z].pricesUpgrade);
    }
    EXPECT_GE(DataGame::Use->curMoney, money);
    EXPECT_TRUE(Find(Actor(2), "Work")->activeInHierarchy());
    EXPECT_FALSE(Find(Actor(2), "PriceZone")->activeInHierarchy());
}

// A drag across an unbought zone does not open its banner; Cancel resumes play and pays nothing.
TEST_F(CityGame, DragDoesNotBuyAndCancelPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DataGame::Use->curMoney = DataConstants::pricesForZone[0][1].Price();
    // From the street below up to the street above: the finger only ever drags over the lot.
    engine::Vec2 a = LotView(2) - engine::Vec2{0, 150.0f / 1280}, b = LotView(2) + engine::Vec2{0, 130.0f / 1280};
    TouchInput::SetAtView(present::TouchPhase::Began, a.x, a.y);
    Frame();
    for (int i = 1; i <= 20; ++i) {
        engine::Vec2 p = a + (b - a) * (i / 20.0f);
        TouchInput::SetAtView(present::TouchPhase::Moved, p.x, p.y);
        Frame();
    }
    TouchInput::SetAtView(present::TouchPhase::Ended, b.x, b.y);
    Frame();
    TouchInput::Clear();
    Seconds(0.3);
    EXPECT_FALSE(GameWorld().exists(ID::entBildingBannerBuySelf));

    Tap(2);
    Seconds(0.3);
    ecs::Entity banner = ID::entBildingBannerBuySelf;
    ASSERT_TRUE(GameWorld().exists(banner));
    Press(banner, "Cancel");
    Seconds(0.6);
    EXPECT_FALSE(GameWorld().exists(banner));
    EXPECT_FALSE(Zone(2).onBildingZone);
    EXPECT_EQ(DataGame::Use->curMoney, DataConstants::pricesForZone[0][1].Price());
    EXPECT_EQ(Key(), Tag::GlobalState_None);
}

// Boss at work: waiting coins are forfeited; two taps only play effects, the third hands the
// zone over for truncate(factor × level) gangsters, out of what the boss owes, and resets it.
TEST_F(CityGame, HandOverOnTheThirdTap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DataGame::Use->curMoney = DataConstants::pricesForZone[0][0].Price();
    BuyZone(1);
    WaitForCoin(1);
    Zone(1).levelZone = 40;
    const uint64_t expected = uint64_t(DataConstants::constBossGungster.at(1) * 40.0f);
    DataGame::Use->moneyGangsters.TempMoneyGangstersBossWork(expected); // as his accepted offer adds it
    UtilityChief::ChangeStateGame(Tag::GlobalState_BossOnWork);
    Seconds(0.2);
    EXPECT_EQ(Zone(1).coinAccrued, 0);
    // The weapons are thrown out of the building by their bodies, then lie still where they fell.
    TouchInput::SetAtView(present::TouchPhase::Began, LotView(1).x, LotView(1).y);
    for (int i = 0; i < 30 && Actor(1)->cEnts.empty(); ++i) Frame();
    ASSERT_FALSE(Actor(1)->cEnts.empty());
    engine::SceneObject* weapon = EntityObjects::Object(Actor(1)->cEnts.front());
    ASSERT_TRUE(weapon && weapon->rigidBody);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_GT(weapon->rigidBody->velocity.length(), 350.0f) << "gravity alone gives far less";
    TouchInput::SetAtView(present::TouchPhase::Ended, LotView(1).x, LotView(1).y);
    Frame();
    TouchInput::Clear();
    Seconds(0.5);
    Tap(1);
    Seconds(0.5);
    EXPECT_FALSE(weapon->rigidBody->simulated);
    EXPECT_TRUE(Zone(1).onBildingZone);
    EXPECT_EQ(DataGame::Use->moneyGangsters.ValMoneyGangsters(), 0u);
    Tap(1);
    Seconds(2);
    EXPECT_FALSE(Zone(1).onBildingZone);
    EXPECT_EQ(Zone(1).levelZone, 1u);
    EXPECT_EQ(DataGame::Use->moneyGangsters.ValMoneyGangsters(), MoneyGangsters::RoundToSingle(expected));
    EXPECT_EQ(DataGame::Use->moneyGangsters.TempMoneyGangstersBossWork(), 0u);
}

// The boss sets to work while a coin still flies in: it is shown, so its coins are forfeited
// too; it turns to the money counter and goes, and the money stays as it was.
TEST_F(CityGame, BossAtWorkWhileACoinFliesInForfeitsItsCoins) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BuyZone(1);
    ecs::World& w = GameWorld();
    const ecs::Entity coin = CoinAppearing(1);
    ASSERT_TRUE(w.exists(coin));
    ASSERT_EQ(w.get<ComponentMoveBezier>(coin)->typeBezier, TypeBezier::n2) << "still flying in";
    ASSERT_GT(Zone(1).coinAccrued, 0);
    const BigInteger money = DataGame::Use->curMoney;

    UtilityChief::ChangeStateGame(Tag::GlobalState_BossOnWork);
    for (int i = 0; i < 5; ++i) Frame(); // the buildings' pause starts, the coin's flight in would last 0.3 s
    EXPECT_EQ(Zone(1).coinAccrued, 0);
    ASSERT_TRUE(w.has<ComponentMoveBezier>(coin));
    EXPECT_EQ(w.get<ComponentMoveBezier>(coin)->typeBezier, TypeBezier::n1) << "on its way to the counter";
    Seconds(1.0);
    EXPECT_FALSE(w.exists(coin));
    EXPECT_EQ(DataGame::Use->curMoney, money);
}

// Ten free levels at level 7 give level 17, ten price raises and ten segment steps.
TEST_F(CityGame, TenFreeLevels) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DataGame::Use->curMoney = DataConstants::pricesForZone[0][0].Price();
    BuyZone(1);
    Zone(1).levelZone = 7;
    Zone(1).curSegmentNumer = 7;
    BigInteger price = Zone(1).pricesUpgrade;
    for (int i = 0; i < 10; ++i) {
        BigInteger tenth = price + price / 10, one = price + 1;
        price = tenth > one ? tenth : one;
    }
    Actor(1)->building_AI->RewardTenLevels();
    EXPECT_EQ(Zone(1).levelZone, 17u);
    EXPECT_EQ(Zone(1).curSegmentNumer, 17);
    EXPECT_EQ(Zone(1).pricesUpgrade, price);
    EXPECT_EQ(Key(), Tag::GlobalState_OnUpgradeBilding);
}

// The coin flies in along its curve and grows, rests with its idle animation (a tap meanwhile
// collects nothing), and flies into the money counter when collected, where it goes.
TEST_F(CityGame, CoinFliesInRestsAndFliesToTheCounter) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BuyZone(1);
    ecs::World& w = GameWorld();
    const ecs::Entity coin = CoinAppearing(1);
    ASSERT_TRUE(w.exists(coin));
    EXPECT_TRUE(w.has<ComponentMoveBezier>(coin));
    EXPECT_EQ(w.get<ComponentMoveBezier>(coin)->typeBezier, TypeBezier::n2);

    const engine::Vec2 lot = U::PosViewConvertingToPosWorld(LotView(1)).xy();
    TouchInput::SetAtView(present::TouchPhase::Began, LotView(1).x, LotView(1).y);
    for (int i = 0; i < 10; ++i) Frame(); // long enough for the tap to be resolved, still in flight
    TouchInput::SetAtView(present::TouchPhase::Ended, LotView(1).x, LotView(1).y);
    Frame();
    TouchInput::Clear();
    EXPECT_EQ(DataGame::Use->curMoney, 0) << "a tap while the coin flies in collects nothing";

    Seconds(0.4);
    engine::SceneObject* o = EntityObjects::Object(coin);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(w.has<ComponentMoveBezier>(coin));
    EXPECT_EQ(o->position(), Find(Actor(1), "PlaceCoin")->position());
    EXPECT_NEAR(o->localScale.x, 0.8f, 1e-4f);
    EXPECT_GT(o->position().y, lot.y);
    const engine::Vec2 rest = o->position();
    EXPECT_TRUE(w.isRunning(w.get<ComponentAnimKinet>(coin)->miniAnimation));

    const BigInteger waiting = Zone(1).coinAccrued;
    Tap(1);
    EXPECT_EQ(DataGame::Use->curMoney, waiting);
    ASSERT_TRUE(w.exists(coin));
    EXPECT_FALSE(w.isRunning(w.get<ComponentAnimKinet>(coin)->miniAnimation));
    EXPECT_GT(EntityObjects::Object(coin)->position().y, rest.y + 50) << "on its way up to the counter";
    Seconds(1.0);
    EXPECT_FALSE(w.exists(coin));
}

// A new game (the tutorial still ahead): the free zone 1 has its affordable look and a pointing
// cursor; zone 2 shows its lock until it can be paid. Its banner shows zone 2's picture and name
// only, and the tutorial cursor there; buying releases both cursors.
TEST_F(CityGame, PriceSignsCursorsAndThePurchaseBanner) {
    pastTutorial = false;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_FALSE(DataGame::Use->trainingOff);
    ecs::World& w = GameWorld();
    engine::SceneObject* sign1 = Find(Actor(1), "PriceZone");
    engine::SceneObject* sign2 = Find(Actor(2), "PriceZone");
    EXPECT_FALSE(sign1->sprite->enabled) << "no lock on an affordable lot";
    EXPECT_TRUE(Find(Actor(1), "PriceZone/Board")->activeInHierarchy());
    EXPECT_EQ(Find(Actor(1), "PriceZone/Text")->text->text, DataValueUtils::BigIntToString(0));
    EXPECT_TRUE(w.exists(BuildingOf(1).entCursor));
    EXPECT_TRUE(sign2->sprite->enabled);
    EXPECT_FALSE(w.exists(BuildingOf(2).entCursor));

    Tap(2);
    Seconds(0.3);
    EXPECT_FALSE(w.exists(ID::entBildingBannerBuySelf)) << "too little money";
    // How far the money is from the price, on the lot that cannot be paid yet only.
    engine::SceneObject* progress = Find(Actor(2), "PriceZone/Progress");
    ASSERT_TRUE(progress && progress->find("Fill") && progress->find("Fill")->image);
    EXPECT_FALSE(Find(Actor(1), "PriceZone/Progress")->activeInHierarchy());
    EXPECT_TRUE(progress->activeInHierarchy());
    EXPECT_FLOAT_EQ(progress->find("Fill")->image->fillAmount, 0);
    DataGame::Use->curMoney = DataConstants::pricesForZone[0][1].Price() / 4;
    Seconds(0.1);
    EXPECT_NEAR(progress->find("Fill")->image->fillAmount, 0.25f, 0.05f);

    DataGame::Use->curMoney = DataConstants::pricesForZone[0][1].Price();
    Seconds(0.1);
    EXPECT_FALSE(progress->activeInHierarchy()) << "the price can be paid";
    EXPECT_FALSE(sign2->sprite->enabled);
    EXPECT_TRUE(w.exists(BuildingOf(2).entCursor));

    Tap(2);
    Seconds(0.3);
    const ecs::Entity banner = ID::entBildingBannerBuySelf;
    BannerParts parts = BannerParts::Of(banner);
    ASSERT_TRUE(parts.labels && parts.txt);
    EXPECT_EQ(ImagesShown(parts.labels->spriteLebelsArr), Indexes{1});
    EXPECT_EQ(TextsShown(parts.txt->headers), Indexes{1});
    engine::SceneObject* price = EntityObjects::Object(banner)->find("Price/Text");
    ASSERT_TRUE(price && price->text);
    EXPECT_EQ(price->text->text, DataValueUtils::BigIntToString(DataConstants::pricesForZone[0][1].Price()));
    EXPECT_FALSE(w.exists(BuildingOf(2).entCursor)) << "the banner takes over from the lot's cursor";
    ASSERT_TRUE(w.exists(Actor(2)->building_AI->cursorPurchase));
    const engine::SceneObject* hand = EntityObjects::Object(Actor(2)->building_AI->cursorPurchase);
    ASSERT_TRUE(hand && parts.labels->goOkActorView);
    EXPECT_LT((hand->position() - parts.labels->goOkActorView->position()).length(), 1.0f) << "the hand points at Buy";

    Press(banner, "Ok");
    Seconds(1.5);
    EXPECT_TRUE(Zone(2).onBildingZone);
    EXPECT_EQ(DataGame::Use->curMoney, 0);
    EXPECT_FALSE(w.exists(Actor(2)->building_AI->cursorPurchase));
    EXPECT_FALSE(w.exists(BuildingOf(2).entCursor));
    EXPECT_FALSE(Find(Actor(2), "PriceZone")->activeInHierarchy());
}

// In level-up mode each level bought throws the zone's sign up out of the building; it falls and
// goes. Without the money, a level below 5 does nothing, from 5 the ten-free-levels offer opens
// in the universal banner; Cancel returns to level-up mode.
TEST_F(CityGame, LevelUpSignAndTheFreeLevelsOffer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BuyZone(1);
    DataGame::Use->curMoney = 2; // one level
    UtilityChief::ChangeStateGame(Tag::GlobalState_OnUpgradeBilding);
    Seconds(0.5);
    // Frame by frame: the sign is seen from the frame it appears, rising above where it started.
    const engine::Vec2 at = LotView(1) + engine::Vec2{0, 40.0f / 1280};
    engine::SceneObject* sign = nullptr;
    float startY = 0, topY = 0;
    TouchInput::SetAtView(present::TouchPhase::Began, at.x, at.y);
    for (int i = 0; i < 30; ++i) {
        Frame();
        TouchInput::SetAtView(present::TouchPhase::Stationary, at.x, at.y);
        if (!sign && (sign = Level::scene->findByName("BuildingSignZone"))) {
            startY = topY = sign->position().y;
            EXPECT_TRUE(sign->script<MonoSignZone>()->goWithSprite[1]->activeSelf());
        }
        if (sign) topY = std::max(topY, sign->position().y);
    }
    TouchInput::SetAtView(present::TouchPhase::Ended, at.x, at.y);
    Frame();
    TouchInput::Clear();
    EXPECT_EQ(Zone(1).levelZone, 2u);
    ASSERT_NE(sign, nullptr);
    EXPECT_GT(topY, startY + 30);
    Seconds(2.5);
    EXPECT_EQ(Level::scene->findByName("BuildingSignZone"), nullptr);

    Zone(1).levelZone = 4;
    HoldTablet(1, 0.3);
    Seconds(0.3);
    EXPECT_EQ(Level::scene->findByName("Model BannerUniversal"), nullptr);
    EXPECT_EQ(Key(), Tag::GlobalState_OnUpgradeBilding);

    Zone(1).levelZone = 5;
    HoldTablet(1, 0.1);
    Seconds(0.4);
    engine::SceneObject* offer = Level::scene->findByName("Model BannerUniversal");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Key(), Tag::GlobalState_OffAllBeh);
    BannerParts parts = BannerParts::Of(EntityObjects::EntityOf(*offer));
    ASSERT_TRUE(parts.labels && parts.txt && parts.png);
    EXPECT_EQ(ImagesShown(parts.labels->spriteLebelsArr), Indexes{2});
    EXPECT_EQ(ImagesShown(parts.png->images), Indexes{0});
    EXPECT_EQ(TextsShown(parts.txt->headers), Indexes{6});
    EXPECT_EQ(TextsShown(parts.txt->descriptionsBig), Indexes{1});
    EXPECT_EQ(TextsShown(parts.txt->descriptionsSmall), Indexes{});
    EXPECT_EQ(TextsShown(parts.txt->okeys), Indexes{5});

    Press(EntityObjects::EntityOf(*offer), "Cancel");
    Seconds(0.6);
    EXPECT_EQ(Level::scene->findByName("Model BannerUniversal"), nullptr);
    EXPECT_EQ(Key(), Tag::GlobalState_OnUpgradeBilding);
    EXPECT_EQ(Zone(1).levelZone, 5u);
}

// OK on the ten-free-levels offer shows a rewarded advert; the levels come only when it was
// watched to the end.
TEST_F(CityGame, FreeLevelsOnlyForAWatchedAdvert) {
    struct Case {
        app::AdsOutcome ads;
        unsigned level;
    };
    for (Case c : {Case{app::AdsOutcome::Watched, 15u}, Case{app::AdsOutcome::Closed, 5u}}) {
        SCOPED_TRACE(int(c.ads));
        TearDown();
        SetUp();
        options.ads = c.ads;
        ASSERT_NO_FATAL_FAILURE(Start());
        BuyZone(1);
        DataGame::Use->curMoney = 0;
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnUpgradeBilding);
        Seconds(0.5);
        Zone(1).levelZone = 5;
        HoldTablet(1, 0.1);
        Seconds(0.4);
        engine::SceneObject* offer = Level::scene->findByName("Model BannerUniversal");
        ASSERT_NE(offer, nullptr);
        Press(EntityObjects::EntityOf(*offer), "Ok");
        Seconds(9); // the banner closes, the advert runs its 5 s (or is closed early) and ends
        EXPECT_EQ(Zone(1).levelZone, c.level);
    }
}

// Friends mode on zone 1 for a player not signed in: the friends information opens once; its
// close button shrinks it away and marks it seen.
TEST_F(CityGame, FriendsInformationOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BuyZone(1);
    ASSERT_FALSE(DataGame::Use->onBunnerFriendsInfo);
    UtilityChief::ChangeStateGame(Tag::GlobalState_OnFriendsBilding);
    Seconds(0.7);
    EXPECT_TRUE(Find(Actor(1), "Friends")->activeInHierarchy());
    engine::SceneObject* info = Level::scene->findByName("monoBannerInfoFriendsInBilding");
    ASSERT_NE(info, nullptr);
    Press(EntityObjects::EntityOf(*info), "Close");
    Seconds(0.5);
    EXPECT_EQ(Level::scene->findByName("monoBannerInfoFriendsInBilding"), nullptr);
    EXPECT_TRUE(DataGame::Use->onBunnerFriendsInfo);
}

} // namespace
