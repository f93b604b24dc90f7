#include "tests/TextLayout.h"
#include "tests/rewards/RewardsGame.h"

#include "buildings/ComponentBuilding.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/levelchief/DeveloperKeys.h"
#include "core/ActorMono.h"
#include "core/Chief.h"
#include "core/ComponentAI.h"
#include "core/IDForTraining.h"
#include "core/Tag.h"
#include "core/UtilsProcessor.h"
#include "core/input/ControllerMouseActor.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataSaveFiles.h"
#include "platform/engine/ButtonInput.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/localization/DeviceLanguage.h"
#include "tutorial/ComponentChiefTraining.h"
#include "tutorial/ModelChiefTrainingAI.h"

#include <array>
#include <string>
#include <vector>

namespace {

// A brand-new game played through the ten lessons as a player does: taps where the cursor
// points, a finger held on the building to level it up, every advert watched.
class TutorialGame : public RewardsGame {
protected:
    void SetUp() override {
        RewardsGame::SetUp();
        pastTutorial = false;
        options.dev = true;
    }

    std::size_t Lesson() { return data().trainingLessons.size(); }
    int Key() const { return Chief::Use ? Chief::Use->keyStateGame : ID::keyStateGame; }
    ComponentChiefTraining* Training() { return GameWorld().get<ComponentChiefTraining>(ID::entChiefTraining); }

    // Where a cursor's fingertip is, or nothing when there is no such cursor.
    std::optional<engine::Vec2> CursorAt(ecs::Entity cursor) {
        engine::SceneObject* o = EntityObjects::Object(cursor);
        if (!o || !o->activeInHierarchy()) return std::nullopt;
        return ViewOf(*o);
    }
    std::optional<engine::Vec2> Hint() { return Training() ? CursorAt(Training()->cursor) : std::nullopt; }
    std::optional<engine::Vec2> Marker() {
        if (!Training() || Training()->cursors.empty()) return std::nullopt;
        return CursorAt(Training()->cursors.back());
    }
    // The lot's own cursor, once the lesson shows it.
    std::optional<engine::Vec2> ZoneCursor() {
        const ComponentBuilding* cb = GameWorld().get<ComponentBuilding>(IDForTraining::ent1Zone);
        const ComponentRenderer* r = cb ? GameWorld().get<ComponentRenderer>(cb->entCursor) : nullptr;
        engine::SceneObject* sprite = r ? game->scene().find(r->sourceSr) : nullptr;
        if (!sprite || !sprite->sprite || !sprite->sprite->enabled) return std::nullopt;
        return CursorAt(cb->entCursor);
    }
    // Whether zone `zone`'s own purchase hand is there and shows.
    bool LotHandShown(int zone) {
        engine::SceneObject* lot = Find("Building_" + std::to_string(zone));
        const ActorMono* actor = lot ? lot->script<ActorMono>() : nullptr;
        const ComponentBuilding* cb = actor ? GameWorld().get<ComponentBuilding>(actor->entity()) : nullptr;
        const ComponentRenderer* r = cb ? GameWorld().get<ComponentRenderer>(cb->entCursor) : nullptr;
        engine::SceneObject* sprite = r ? game->scene().find(r->sourceSr) : nullptr;
        return sprite && sprite->sprite && sprite->sprite->enabled && sprite->activeInHierarchy();
    }
    // The world box of a sprite or a text.
    static std::array<float, 4> Box(const engine::SceneObject& o) {
        const engine::Vec2 size = o.text ? engine::Vec2{o.text->box.x, float(o.text->fontSize)} : o.sprite->size;
        const engine::Vec2 at = o.position();
        return {at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2};
    }
    static bool Apart(const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
    }
    std::optional<engine::Vec2> WaitHint(double seconds) {
        std::optional<engine::Vec2> at;
        RunUntil([&] { return (at = Hint()).has_value(); }, seconds, kPlayDt);
        return at;
    }
    std::optional<engine::Vec2> WaitMarker(double seconds) {
        std::optional<engine::Vec2> at;
        RunUntil([&] { return (at = Marker()).has_value(); }, seconds, kPlayDt);
        return at;
    }
    // A hand that waits is faded; it takes its tap once it shows in full.
    bool HintReady() {
        const ComponentRenderer* r = Training() ? GameWorld().get<ComponentRenderer>(Training()->cursor) : nullptr;
        engine::SceneObject* sprite = r ? game->scene().find(r->sourceSr) : nullptr;
        return sprite && sprite->sprite && sprite->sprite->color.a >= 1;
    }
    void TapHint() {
        const std::optional<engine::Vec2> at = WaitHint(10);
        ASSERT_TRUE(at) << "no hint cursor in lesson " << Lesson();
        ASSERT_TRUE(RunUntil([&] { return HintReady(); }, 10, kPlayDt))
            << "the hand still waits in lesson " << Lesson();
        Tap(*at, 0.2);
    }
    // The balloon's parts that show, by path under the balloon.
    bool BalloonShows(const std::string& part) {
        if (!Training() || Training()->balloons.empty()) return false;
        engine::SceneObject* balloon = EntityObjects::Object(Training()->balloons.back());
        engine::SceneObject* o = balloon ? balloon->find(part) : nullptr;
        if (!o || !o->activeInHierarchy()) return false;
        return (o->sprite && o->sprite->enabled) || (o->image && o->image->enabled);
    }
    // The hand the lesson shows on a visitor's window: on the button `path`, alone.
    void ExpectHandOnButton(const std::string& path) {
        std::optional<engine::Vec2> hand;
        ASSERT_TRUE(RunUntil(
            [&] { return (hand = Training() ? CursorAt(Training()->cursorSecond) : std::nullopt).has_value(); }, 2))
            << "no hand on " << path;
        const engine::CameraView camera = ScreenView::Current();
        const engine::SceneObject* under = engine::buttonAt(game->scene(), camera.viewToWorld({hand->x, hand->y}));
        EXPECT_TRUE(under && under == Find(path)) << "the hand is not on " << path;
        EXPECT_FALSE(Hint()) << "a second hand stays on the visitor";
        const ComponentRenderer* r =
            Training()->cursors.empty() ? nullptr : GameWorld().get<ComponentRenderer>(Training()->cursors.back());
        engine::SceneObject* marker = r ? game->scene().find(r->sourceSr) : nullptr;
        EXPECT_FALSE(marker && marker->sprite && marker->sprite->enabled) << "a second hand stays on the visitor";
    }
    void Hold(engine::Vec2 view, double seconds) {
        game->pointer().FeedAtView(present::TouchPhase::Began, view.x, view.y);
        game->frame(kDt);
        for (double t = 0; t < seconds; t += kDt) {
            game->pointer().FeedAtView(present::TouchPhase::Stationary, view.x, view.y);
            game->frame(kDt);
        }
        game->pointer().FeedAtView(present::TouchPhase::Ended, view.x, view.y);
        game->frame(kDt);
    }
    // A banner's button once the banner has grown and bound it; the banner checked and kept as a
    // shot named `shotName` first, when one is given.
    void TapWhenShown(const std::string& path, double seconds = 3, const std::string& shotName = "") {
        ASSERT_TRUE(RunUntil(
            [&] {
                engine::SceneObject* o = Find(path);
                return o && o->activeInHierarchy() && o->button && o->button->interactable;
            },
            seconds))
            << path;
        Seconds(0.3);
        if (!shotName.empty()) {
            ASSERT_NO_FATAL_FAILURE(Shot(shotName));
        }
        ASSERT_NO_FATAL_FAILURE(TapObject(path, 0.2));
    }
    // The advert leaves by itself a moment after it was watched.
    bool AdvertGone() {
        return RunUntil(
            [&] {
                engine::SceneObject* o = Find("Ads Overlay");
                return !o || !o->activeInHierarchy();
            },
            10);
    }
    engine::Vec2 Zone1() { return ViewOf(*Find("Building_1")); }
    // Collects zone 1 whenever coins wait there, until `done`.
    template <class F>
    bool CollectUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            if (done()) return true;
            if (data().zoneBuildingDict.at(1).coinAccrued > 0 && Key() == Tag::GlobalState_None) Tap(Zone1(), 0);
            Seconds(0.5, kPlayDt);
        }
        return done();
    }
    void Shot(const std::string& name) { CheckScreen(game->scene(), name); }
    bool Shown(ecs::Entity handle) {
        engine::SceneObject* o = EntityObjects::Object(handle);
        return o && o->activeInHierarchy();
    }

    static constexpr float kPlayDt = 1.0f / 30;
};

class TutorialInEachLanguage : public TutorialGame, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(TutorialInEachLanguage, ANewPlayerIsLedThroughTheTenLessonsToTheBoss) {
    const std::string language(GetParam());
    if (!Shipped(language)) GTEST_SKIP() << "no " << language << ".json yet";
    options.language = language;
    const std::string shot = "tutorial-" + language + "-lesson";
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_FALSE(data().trainingOff);

    // 0: the policy, two balloons read and tapped away, then the first lot bought.
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("monoBannerPolitics/Accept", 3, shot + "0-policy.png"));
    // The hand comes with the balloon and points at it, not at a lot; it waits, faded, while the
    // balloon's bar fills, and a tap meanwhile is not taken.
    const std::optional<engine::Vec2> early = WaitHint(1);
    ASSERT_TRUE(early) << "no hand with the balloon";
    const engine::Vec2 balloonAt = ViewOf(*EntityObjects::Object(Training()->balloons.back())->find("Speech/Balloon"));
    EXPECT_LT(std::abs(early->y - balloonAt.y), 0.1f) << "the hand is not on the balloon";
    EXPECT_FALSE(HintReady());
    EXPECT_TRUE(BalloonShows("Speech/Wait/Fill"));
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "0-waiting.png"));
    Tap(*early, 0.2);
    EXPECT_TRUE(BalloonShows("Speech/Balloon")) << "a tap was taken while the balloon waited";
    ASSERT_NO_FATAL_FAILURE(TapHint());
    EXPECT_FALSE(BalloonShows("Speech/Wait/Fill")) << "the bar stays once the balloon takes its tap";
    ASSERT_NO_FATAL_FAILURE(TapHint());
    // The lot's hand comes with its balloon, faded, and the lot takes its tap once the bar is full.
    Seconds(0.6);
    EXPECT_TRUE(ZoneCursor()) << "the balloon names the lot, but no hand shows it";
    EXPECT_TRUE(BalloonShows("Speech/Wait/Fill"));
    std::optional<engine::Vec2> lot;
    ASSERT_TRUE(RunUntil([&] { return (lot = ZoneCursor()).has_value() && !BalloonShows("Speech/Wait/Fill"); },
                         AI::kSecToCursor + 1));
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "0.png"));
    Tap(*lot, 0.2);
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Model BannerPurchaseSmall/Ok", 3, shot + "0-purchase.png"));
    ASSERT_TRUE(RunUntil([&] { return Lesson() == 1; }, 5));

    // 1 and 2: coins collected where the cursor points, until 10.
    ASSERT_TRUE(WaitMarker(20));
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "1.png"));
    ASSERT_TRUE(CollectUntil([&] { return Lesson() == 2; }, 10));
    ASSERT_TRUE(WaitMarker(5));
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "2.png"));
    ASSERT_TRUE(CollectUntil([&] { return Lesson() == 3; }, 120));

    // 3: the level-up button, a finger held on the building to level 4, then back.
    ASSERT_TRUE(Shown(IDForTraining::entButtonLevelZoneUp) ||
                RunUntil([&] { return Shown(IDForTraining::entButtonLevelZoneUp); }, 2));
    const std::optional<engine::Vec2> levelUp = WaitMarker(5);
    ASSERT_TRUE(levelUp);
    const engine::Vec2 button = ViewOf(*EntityObjects::Object(IDForTraining::entButtonLevelZoneUp));
    EXPECT_LT((*levelUp - button).length(), 0.01f) << "the hand points at the level-up button";
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "3.png"));
    ASSERT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 5));
    Tap(*levelUp, 0.5);
    ASSERT_EQ(Key(), Tag::GlobalState_OnUpgradeBilding);
    const std::optional<engine::Vec2> building = WaitMarker(2);
    ASSERT_TRUE(building);
    for (int i = 0; i < 20 && Lesson() == 3; ++i) Hold(*building, 1);
    ASSERT_EQ(Lesson(), 4u);
    const std::optional<engine::Vec2> close = WaitMarker(2);
    ASSERT_TRUE(close);
    Tap(*close, 1);
    ASSERT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 3));

    // 4: a balloon tapped away, then 200 saved up where the hand shows the money comes from.
    ASSERT_NO_FATAL_FAILURE(TapHint());
    const std::optional<engine::Vec2> saveUp = WaitMarker(2);
    ASSERT_TRUE(saveUp);
    EXPECT_LT((*saveUp - Zone1()).length(), 0.15f) << "saving up points elsewhere than the first building";
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "4.png"));
    ASSERT_TRUE(CollectUntil([&] { return Lesson() == 5; }, 300));

    // 5: the watchman hired for a watched advert.
    const std::optional<engine::Vec2> watchman = WaitMarker(5);
    ASSERT_TRUE(watchman);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "5.png"));
    EXPECT_GE(data().curMoney, 30);
    EXPECT_FALSE(LotHandShown(2)) << "the lot's hand beside the lesson's";
    ASSERT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 5));
    Tap(*watchman, 0.5);
    ASSERT_TRUE(RunUntil(
        [&] { return Find("Model BannerUniversal/Ok") && Find("Model BannerUniversal/Ok")->button->interactable; }, 3));
    ASSERT_NO_FATAL_FAILURE(ExpectHandOnButton("Model BannerUniversal/Ok"));
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Model BannerUniversal/Ok", 3, shot + "5-watchman.png"));
    // The advert that pays for him, with its countdown.
    ASSERT_TRUE(RunUntil([&] { return Find("Ads Overlay") && Find("Ads Overlay")->activeInHierarchy(); }, 5));
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "5-advert.png"));
    ASSERT_TRUE(RunUntil([&] { return Lesson() == 6; }, 30));
    ASSERT_TRUE(AdvertGone());
    EXPECT_GT(data().WatchmanTimer(), 0) << "hired, not saved up for";

    // 6: the auditor's audit, collected during it, then 3000.
    const std::optional<engine::Vec2> auditor = WaitHint(10);
    ASSERT_TRUE(auditor);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "6.png"));
    ASSERT_TRUE(Shown(IDForTraining::entAuditor));
    ASSERT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 5));
    Seconds(3); // the network has its next advert loaded 2 s after the last one closed
    Tap(*auditor, 0.5);
    ASSERT_TRUE(RunUntil(
        [&] { return Find("Model BannerUniversal/Ok") && Find("Model BannerUniversal/Ok")->button->interactable; }, 3));
    ASSERT_NO_FATAL_FAILURE(ExpectHandOnButton("Model BannerUniversal/Ok"));
    EXPECT_FALSE(BalloonShows("Speech/Balloon")) << "the balloon lies over the auditor's window";
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Model BannerUniversal/Ok", 3, shot + "6-auditor.png"));
    ASSERT_TRUE(RunUntil([&] { return data().AuditorTimer() > 0; }, 15)) << "the audit after the advert";
    while (data().AuditorTimer() > 0) {
        if (data().zoneBuildingDict.at(1).coinAccrued > 0) Tap(Zone1(), 0);
        Seconds(0.2);
    }
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Model BannerUniversal/Ok", 3, shot + "6-audited.png"));
    ASSERT_TRUE(CollectUntil([&] { return Lesson() == 7; }, 900)) << data().curMoney.get_str() << " key " << Key();

    // 7: auto-harvest in the shop.
    ASSERT_NO_FATAL_FAILURE(TapHint());
    Seconds(1);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "7.png"));
    std::optional<engine::Vec2> shelf;
    ASSERT_TRUE(RunUntil(
        [&] { return (shelf = Training() ? CursorAt(Training()->cursorSecond) : std::nullopt).has_value(); }, 5));
    // The hand rests on the first card's Buy button and leaves its price in sight; the lots'
    // own hands wait while the city takes no taps.
    const engine::CameraView camera = ScreenView::Current();
    const engine::SceneObject* under = engine::buttonAt(game->scene(), camera.viewToWorld({shelf->x, shelf->y}));
    ASSERT_TRUE(under) << "no button under the shelf cursor";
    EXPECT_EQ(under->name, "Buy");
    const engine::SceneObject* hand = EntityObjects::Object(Training()->cursorSecond)->find("Sprite");
    const engine::SceneObject* price = under->parent()->find("Price");
    ASSERT_TRUE(hand && price && price->activeInHierarchy());
    EXPECT_TRUE(Apart(Box(*hand), Box(*price))) << "the hand hides the price";
    EXPECT_GT(data().curMoney, 30) << "zone 2 could be bought";
    EXPECT_FALSE(LotHandShown(2));
    Tap(*shelf, 1);
    ASSERT_TRUE(RunUntil([&] { return Lesson() == 8; }, 60)) << Lesson() << " key " << Key();

    // 8: the shop closed, then the daily reward and the roulette, until 100 000.
    if (engine::SceneObject* shop = EntityObjects::Object(ID::entityShop)) TapObject(shop->path() + "/Close", 0.5);
    EXPECT_TRUE(RunUntil([&] { return LotHandShown(2); }, 3)) << "back once the city takes taps again " << Key();
    ASSERT_NO_FATAL_FAILURE(TapHint());
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "8.png"));
    ASSERT_NO_FATAL_FAILURE(TapHint());
    const std::string daily =
        EntityObjects::Object(ID::entDailyReward) ? EntityObjects::Object(ID::entDailyReward)->path() : "?";
    ASSERT_NO_FATAL_FAILURE(TapWhenShown(daily + "/Claim", 3, shot + "8-daily.png"));
    ASSERT_NO_FATAL_FAILURE(TapWhenShown(daily + "/Close"));
    ASSERT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 5));
    ASSERT_NO_FATAL_FAILURE(TapHint());
    const std::string wheel =
        EntityObjects::Object(ID::entityRoulette) ? EntityObjects::Object(ID::entityRoulette)->path() : "?";
    ASSERT_NO_FATAL_FAILURE(TapWhenShown(wheel + "/Spin", 3, shot + "8-wheel.png"));
    ASSERT_TRUE(AdvertGone());
    Seconds(8); // the wheel turns and stops
    ASSERT_NO_FATAL_FAILURE(TapWhenShown(wheel + "/Close", 30));
    // Saving up 100 000 takes a player hours of one zone's income: the developer's money key
    // stands for them (and crosses the boss reminder's 10^15 on the way).
    ASSERT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 5));
    DeveloperKeys::Press('k');
    ASSERT_TRUE(RunUntil([&] { return Lesson() == 9; }, 10)) << data().curMoney.get_str() << " key " << Key();

    // 9: the boss, the end saved at once, every button revealed.
    EXPECT_TRUE(RunUntil([&] { return data().trainingOff; }, 2));
    // Given to the saves' writer at the frame's end: on disk once it is idle.
    ID::monoAutoSave->Settle();
    const std::optional<DataSave> saved = ReadGameRecord(SavePlace{options.dataDir});
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->trainingOff);
    EXPECT_EQ(saved->trainingLessons.size(), 10u);
    ASSERT_NO_FATAL_FAILURE(TapHint());
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "9.png"));
    Seconds(1.5);
    for (ecs::Entity button :
         std::initializer_list<ecs::Entity>{IDForTraining::entButtonShopMoney, IDForTraining::entButtonMoneyQuestion,
                                            IDForTraining::entButtonShop, IDForTraining::entButtonDailyReward,
                                            IDForTraining::entButtonRoulette, IDForTraining::entButtonLevelZoneUp})
        EXPECT_TRUE(Shown(button)) << (EntityObjects::Object(button) ? EntityObjects::Object(button)->path() : "?");
    EXPECT_TRUE(Find("ChiefWorld/ButtonWorld")->activeInHierarchy());
    // The gear and the friends button come with them, not only when the next window closes.
    for (const char* path : {"ButtonSettings", "ButtonFriends"}) EXPECT_TRUE(engine::isShown(*Find(path))) << path;
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "9-end.png"));
    // The lesson calls the boss out; he stands in the city only for an offer of a gangster.
    const bool worth = DataConstants::GetBossGangstersOffer(data()) >= 1;
    const auto standing = [] {
        return UtilsProcessor::IsRunningBehaviour(IDForTraining::entBoss, TypeEnumAI::AI_canUse);
    };
    if (!worth) Seconds(2);
    EXPECT_EQ(worth ? RunUntil(standing, 10) : standing(), worth)
        << "offer " << DataConstants::GetBossGangstersOffer(data());

    // The reminder: money is past 10^15, once.
    ASSERT_TRUE(RunUntil([&] { return Training() && !Training()->balloons.empty(); }, 3));
    Seconds(AI::kSecToCursor);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "-reminder.png"));
    Tap({0.5f, 0.5f}, 1);
    EXPECT_TRUE(data().txt_boss_reminderOn);
    EXPECT_TRUE(Training()->balloons.empty());

    // Back after more than ten minutes: the welcome-back banner.
    game->away(700);
    EXPECT_TRUE(
        RunUntil([&] { return Find("monoBannerInputGame") && Find("monoBannerInputGame")->activeInHierarchy(); }, 3));
    Seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(Shot(shot + "-welcome.png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialInEachLanguage, ::testing::ValuesIn(loc::kDeviceLanguages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

namespace {

// A game saved at lesson 3 starts with the level-up button (hidden only before lesson 3 and in
// lesson 7) and without the shop, reward, crystal, gangster-information, map buttons and the
// auditor; one with gangsters never sees a lesson and keeps every button.
TEST_F(TutorialGame, TheStartHidesWhatLaterLessonsRevealAndGangstersSkipIt) {
    struct Case {
        std::size_t lessons;
        std::uint64_t gangsters;
    };
    for (Case c : {Case{3, 0}, Case{0, 5}}) {
        SCOPED_TRACE(c.lessons);
        ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now, [c](DataGame& g) {
            g.trainingOff = false;
            g.trainingLessons.assign(c.lessons, true);
            g.moneyGangsters.ValMoneyGangsters(c.gangsters);
            g.zoneBuildingDict.at(1).onBildingZone = true;
        }));
        ASSERT_NO_FATAL_FAILURE(Start());
        Seconds(1.5);
        const bool skipped = c.gangsters > 0;
        EXPECT_EQ(data().trainingOff, skipped);
        EXPECT_TRUE(Shown(IDForTraining::entButtonLevelZoneUp));
        for (ecs::Entity hidden : std::initializer_list<ecs::Entity>{
                 IDForTraining::entButtonShop, IDForTraining::entButtonDailyReward, IDForTraining::entButtonRoulette,
                 IDForTraining::entButtonShopMoney, IDForTraining::entButtonMoneyQuestion, IDForTraining::entAuditor})
            EXPECT_EQ(Shown(hidden), skipped);
        EXPECT_EQ(Find("ChiefWorld/ButtonWorld")->activeInHierarchy(), skipped);
        if (!skipped) {
            Seconds(2);
            EXPECT_TRUE(Marker()) << "lesson 3 points at the level-up button";
            EXPECT_FALSE(Training()->balloons.empty());
        }
        EXPECT_EQ(data().trainingLessons.size(), c.lessons);
        game.reset();
        std::filesystem::remove_all(dir);
    }
}

} // namespace

namespace {

// The boss reminder's balloon steps aside for a window opened over it (the map here, before the
// reminder takes a tap), so no words stick out cut off above the window, and speaks again once
// the window is closed.
TEST_F(TutorialGame, ABalloonHidesWhileAWindowIsOpenOverIt) {
    ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now, [](DataGame& g) {
        g.curMoney = mpz_class("1000000000000000");
        g.popUpLikeOn = true;
        g.zoneBuildingDict.at(1).onBildingZone = true;
    }));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(RunUntil([&] { return Training() && !Training()->balloons.empty(); }, 3));
    engine::SceneObject* balloon = EntityObjects::Object(Training()->balloons.back());
    ASSERT_TRUE(balloon && balloon->find("Speech/Balloon"));
    const auto speaks = [&] { return balloon->find("Speech/Balloon")->sprite->enabled; };
    EXPECT_TRUE(speaks());

    ASSERT_NO_FATAL_FAILURE(TapObject("ChiefWorld/ButtonWorld", 0.5));
    ASSERT_TRUE(Find("bannerWorld") && Find("bannerWorld")->activeInHierarchy());
    EXPECT_FALSE(speaks()) << "the balloon shows behind the map";
    EXPECT_FALSE(data().txt_boss_reminderOn);

    ASSERT_NO_FATAL_FAILURE(TapObject("bannerWorld/Close", 0.2));
    EXPECT_TRUE(RunUntil([&] { return Key() == Tag::GlobalState_None; }, 2));
    EXPECT_TRUE(speaks()) << "the reminder still waits for its tap";
}

} // namespace

namespace {

// The lesson that waits for 100 000 says so under its words, with the money the player has, in
// the player's language; the progress follows the money.
TEST_F(TutorialGame, TheRewardsLessonShowsItsMoneyGoalAndTheProgress) {
    struct Case {
        const char* language;
        const char* goal;
    };
    for (const Case c : {Case{"English", "Save up 100<size=70%>K</size>: 6.5<size=70%>K</size> / 100<size=70%>K</size>"},
                         Case{"Russian", "Накопите 100<size=70%>\u00a0тыс.</size>: 6,5<size=70%>\u00a0тыс.</size> / "
                                         "100<size=70%>\u00a0тыс.</size>"}}) {
        SCOPED_TRACE(c.language);
        options.language = c.language;
        ASSERT_TRUE(SavePastTutorial(options.dataDir, *options.now, [](DataGame& g) {
            g.trainingOff = false;
            g.trainingLessons.assign(8, true);
            g.curMoney = 6500;
            g.popUpLikeOn = true;
            g.zoneBuildingDict.at(1).onBildingZone = true;
        }));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(TapHint()); // the first balloon, read
        const auto goal = [&]() -> std::string {
            engine::SceneObject* balloon =
                Training() && !Training()->balloons.empty() ? EntityObjects::Object(Training()->balloons.back()) : nullptr;
            engine::SceneObject* text = balloon ? balloon->find("Speech/Goal") : nullptr;
            return text && text->text && text->text->enabled ? text->text->text : "";
        };
        ASSERT_TRUE(RunUntil([&] { return !goal().empty(); }, 3));
        EXPECT_EQ(goal(), c.goal);
        ASSERT_NO_FATAL_FAILURE(Shot(std::string("tutorial-goal-") + c.language + ".png"));
        data().curMoney += 1000;
        Seconds(0.1);
        EXPECT_NE(goal(), c.goal) << "the progress stays at 6.5K";
        game.reset();
        std::filesystem::remove_all(dir);
    }
}

} // namespace
