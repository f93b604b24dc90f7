#include "tutorial/ModelChiefTrainingAI.h"

#include "buildings/Building_Actor.h"
#include "buildings/ComponentBuilding.h"
#include "buildings/ModelLevelBuildingMono.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/cursors/StaticCursor.h"
#include "characters/visitors/Visitor.h"
#include "core/ComponentAI.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Level.h"
#include "core/Tag.h"
#include "core/UtilsProcessor.h"
#include "core/WindowStack.h"
#include "core/input/ControllerMouseActor.h"
#include "core/utils/U.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "services/social/Facebook_Actor.h"
#include "tutorial/ComponentChiefTraining.h"
#include "tutorial/TrainingBalloon.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "world/ChiefWorld_Actor.h"

#include <initializer_list>
#include <string>

namespace {

using T = TypeEnumAI;
using engine::Vec2;
using Visitor::State;

constexpr const char* kBannerPolitics = "monoBannerPolitics";
constexpr const char* kFront = "front";
constexpr const char* kAbsolute = "absolute";
// The accepting button of the visitors' offer window ("Hire him", "Let's do it").
constexpr const char* kOfferOk = "Model BannerUniversal/Ok";
// A hand that shows up before its tap is taken is faded until then.
constexpr float kWaitingHandAlpha = 0.45f;
constexpr Vec2 kLevelCancel{0.2f, 0.05f};
constexpr Vec2 kWatchman{0.15f, 0.16f};
constexpr Vec2 kAuditor{0.9f, 0.1f};
constexpr Vec2 kShopButton{0.87f, 0.86f};
// The first card's Buy button: on the card's middle the hand hid the price it asks the player to pay.
constexpr Vec2 kShelfFirst{0.3f, 0.32f};
constexpr Vec2 kDailyReward{0.93f, 0.32f};
constexpr Vec2 kRoulette{0.93f, 0.39f};
constexpr double kAfterTap = 0.5;
constexpr double kReadLonger = 7.1; // lessons 4 and 8 give their first balloon longer
constexpr double kReadFinal = 6.1;
constexpr double kPoliticsClose = 0.16;
constexpr double kShortWait = 0.05;
constexpr double kHintGap = 0.1;
constexpr int kGoalCollect = 10, kGoalSaveUp = 200, kGoalWatchman = 500, kGoalAuditor = 3000, kGoalRewards = 100000;
constexpr int kSingleFinishTraining = 10;
// Zero-based lesson indexes that must agree with the cases in TrainingOn, because HideForLesson
// decides from them what is still to be revealed.
constexpr std::size_t kLessonWatchman = 5, kLessonAuditor = 6, kLessonShop = 7, kLessonLevelUp = 3;

ecs::World& W() { return GameWorld(); }
DataGame* Game() { return DataGame::Use.get(); }
// Missing game data counts as off, so neither the hiding nor the lessons start without it.
bool TrainingOff() { return !Game() || Game()->trainingOff; }
BigInteger Money() { return Game() ? Game()->curMoney : BigInteger(0); }
ComponentChiefTraining* Training(ecs::Entity e) { return W().get<ComponentChiefTraining>(e); }

// Takes the handle by reference and clears it, so the stored field no longer names a released
// entity and Hint can fill it again.
void ReleaseIfExists(ecs::Entity& e) {
    if (W().exists(e)) W().release(e);
    e = ecs::kNoEntity;
}

Vec2 World(Vec2 view) { return U::PosViewConvertingToPosWorld(view).xy(); }

// ---- main-screen objects

// What a main-screen handle shows: the map's button is a part of the world entity's object.
engine::SceneObject* ShownObject(ecs::Entity handle) {
    engine::SceneObject* o = EntityObjects::Object(handle);
    if (o && handle == IDForTraining::entButtonWorld)
        if (ChiefWorld_Actor* world = o->script<ChiefWorld_Actor>(); world && world->monoButtonTrue)
            return &world->monoButtonTrue->object();
    // Reached for every other handle, and for the map when its script or button is absent.
    return o;
}

void SetShown(ecs::Entity handle, bool show) {
    if (engine::SceneObject* o = ShownObject(handle)) o->setActive(show);
}

// The map's button keeps its own visibility once the tutorial is over, but only from the next
// change of the game-state key on: revealed in normal play, it shows at once.
void RevealWorldButton() {
    SetShown(IDForTraining::entButtonWorld, true);
    if (engine::SceneObject* o = EntityObjects::Object(IDForTraining::entButtonWorld))
        if (ChiefWorld_Actor* world = o->script<ChiefWorld_Actor>(); world && world->monoButtonTrue)
            world->monoButtonTrue->Show(State() == Tag::GlobalState_None);
}

// A missing object, component or button counts as not interactable, as does a button whose object
// or a parent of it is inactive.
bool Interactable(ecs::Entity button) {
    engine::SceneObject* o = EntityObjects::Object(button);
    const ComponentUIButtonObj* b = W().get<ComponentUIButtonObj>(button);
    return o && o->activeInHierarchy() && b && b->monoUIButton && b->monoUIButton->button &&
           b->monoUIButton->button->interactable;
}

engine::SceneObject* Controller() { return ID::controllerMouseActor ? &ID::controllerMouseActor->object() : nullptr; }

// ---- the first zone

Building_Actor* Zone1() {
    engine::SceneObject* o = EntityObjects::Object(IDForTraining::ent1Zone);
    return o ? o->script<Building_Actor>() : nullptr;
}

// Null until the first zone's object and script exist, so each caller tests it; some treat null as
// a reason to go on waiting, others as a reason to finish.
ParamsZoneBuilding* Zone1Params() {
    Building_Actor* zone = Zone1();
    return zone ? zone->param : nullptr;
}

// A tap on the lot before the lesson hides it can buy the zone early: the lesson then has nothing
// left to wait for.
bool Zone1Bought() { return Zone1Params() && Zone1Params()->onBildingZone; }

// Gives kNoEntity both when the zone has no building component and when its cursor has gone, so
// Lesson0 can wait on the result with a plain exists test.
ecs::Entity Zone1Cursor() {
    const ComponentBuilding* cb = W().get<ComponentBuilding>(IDForTraining::ent1Zone);
    return cb && W().exists(cb->entCursor) ? cb->entCursor : ecs::kNoEntity;
}

engine::SceneObject* CursorSprite(ecs::Entity cursor);

void ShowCursor(ecs::Entity cursor, bool show) {
    if (engine::SceneObject* sprite = CursorSprite(cursor)) sprite->sprite->enabled = show;
}

// The collider and the cursor are switched together, so the hand does not point at a zone whose
// collider is off.
void ShowZone1(bool show) {
    if (Building_Actor* zone = Zone1(); zone && zone->coll) zone->coll->enabled = show;
    ShowCursor(Zone1Cursor(), show);
}

// The lots point at themselves once they can be bought. From the level-up lesson to the shop's
// the lesson's own hand asks for something else (the level-up button, saving up, a visitor, the
// shop, where the city takes no taps): a second hand on a lot would contradict it.
bool LotHandsQuiet() {
    const std::size_t lesson = ComponentChiefTraining::GetIndexCurrentLesson();
    return !TrainingOff() && lesson >= kLessonLevelUp && lesson <= kLessonShop;
}

// The lots point at themselves once they can be bought; while a lesson takes no taps on the city
// their hands would ask for a tap that does nothing.
void ShowLotCursors(bool show) {
    for (const char* lot : {"Building_1", "Building_2"}) {
        engine::SceneObject* o = Level::scene ? Level::scene->findByName(lot) : nullptr;
        Building_Actor* zone = o ? o->script<Building_Actor>() : nullptr;
        // A lot that is not in the scene, or has no building component, is passed over.
        const ComponentBuilding* cb = zone ? W().get<ComponentBuilding>(zone->entity()) : nullptr;
        if (cb) ShowCursor(cb->entCursor, show);
    }
}

// ---- cursors and balloons

void Hint(ecs::Entity e, Vec2 view, const char* layer) {
    ComponentChiefTraining* t = Training(e);
    // Does nothing while a hint cursor is alive, which lets loops call it every frame. The flip
    // side is that a new position is ignored until RemoveHint has released the old hand.
    if (t && !W().exists(t->cursor)) t->cursor = StaticCursor::CreateCursorTraining(World(view), layer);
}

engine::SceneObject* CursorSprite(ecs::Entity cursor) {
    const ComponentRenderer* renderer = W().get<ComponentRenderer>(cursor);
    engine::SceneObject* sprite = renderer && Level::scene ? Level::scene->find(renderer->sourceSr) : nullptr;
    return sprite && sprite->sprite ? sprite : nullptr;
}

void FadeCursor(ecs::Entity cursor, float alpha) {
    if (engine::SceneObject* sprite = CursorSprite(cursor)) sprite->sprite->color.a = alpha;
}

void RemoveHint(ecs::Entity e) {
    if (ComponentChiefTraining* t = Training(e)) ReleaseIfExists(t->cursor);
}

// Unlike Hint, each call adds another cursor to the list; they stay until ClearCursors or Complete
// releases them together.
void AddMarker(ecs::Entity e, Vec2 view, const char* layer = kAbsolute) {
    const ecs::Entity cursor = StaticCursor::CreateCursorTraining(World(view), layer);
    if (ComponentChiefTraining* t = Training(e)) t->cursors.push_back(cursor);
}

// A button that stands higher than the hint point would leave the hand below the screen's edge.
void AddMarkerOnButton(ecs::Entity e, ecs::Entity button) {
    if (engine::SceneObject* o = EntityObjects::Object(button)) {
        const ecs::Entity cursor = StaticCursor::CreateCursorTraining(o->position(), kAbsolute);
        if (ComponentChiefTraining* t = Training(e)) t->cursors.push_back(cursor);
    }
}

// The lessons about the first zone point at the zone itself, where its coins show.
void AddMarkerOnZone1(ecs::Entity e) {
    Building_Actor* zone = Zone1();
    // Without a place for coins there is nothing to point at, and the lesson goes on with its
    // balloon alone.
    if (!zone || !zone->monoBuilding || !zone->monoBuilding->goPlaceCoin) return;
    const ecs::Entity cursor = StaticCursor::CreateCursorBindOnZone(*zone->monoBuilding->goPlaceCoin);
    if (ComponentChiefTraining* t = Training(e)) t->cursors.push_back(cursor);
}

void ReleaseAll(std::vector<ecs::Entity>& list) {
    for (ecs::Entity& one : list) ReleaseIfExists(one);
    list.clear();
}

void ClearCursors(ecs::Entity e) {
    if (ComponentChiefTraining* t = Training(e)) ReleaseAll(t->cursors);
}

void ClearBalloons(ecs::Entity e) {
    if (ComponentChiefTraining* t = Training(e)) ReleaseAll(t->balloons);
}

ecs::Entity Balloon(ecs::Entity e, const std::string& key, bool offEnableOnUpgrade = false) {
    const ecs::Entity balloon = TrainingBalloon::CreateTxt0(key, offEnableOnUpgrade);
    if (ComponentChiefTraining* t = Training(e)) t->balloons.push_back(balloon);
    return balloon;
}

// A lesson that waits for money says how much, and how far the player has got.
void GoalBalloon(ecs::Entity e, const std::string& key, int goal) {
    TrainingBalloon::ShowGoal(Balloon(e, key), goal);
}

// The flag moves the player to the next lesson: with three flags saved TrainingOn picks Lesson3,
// and its push makes four. Calling this twice in a lesson would skip the following one. Markers
// and balloons are cleared here, but the single hint cursor is not.
void Complete(ecs::Entity e) {
    if (Game()) Game()->trainingLessons.push_back(true);
    ClearCursors(e);
    ClearBalloons(e);
}

void RemoveSecond(ecs::Entity e) {
    if (ComponentChiefTraining* t = Training(e)) ReleaseIfExists(t->cursorSecond);
}

// The condition is tested before the first wait, so one that already holds costs no frame.
ecs::Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await ecs::NextFrame{};
}

ecs::Routine WaitForTap(ecs::Entity e) {
    // Cleared first so that a tap made while the text was being read does not count. Without a
    // controller the wait below ends at once rather than holding the lesson.
    if (ID::controllerMouseActor) ID::controllerMouseActor->onTouchToCHiefTrening = false;
    co_await Until([] { return !ID::controllerMouseActor || ID::controllerMouseActor->onTouchToCHiefTrening; });
    RemoveHint(e);
    ClearBalloons(e);
    // The pause comes after the balloon has gone, so it also separates one balloon from the next.
    co_await ecs::WaitSeconds{kAfterTap};
}

// The hand comes with the balloon and points at it, faded, while the balloon's bar fills over
// the reading time; then the tap is taken (a tap anywhere will do). Without `hand` the bar alone
// shows the wait (the boss reminder's city is full: a hand there lies over a building's pile).
ecs::Routine ReadThenTap(ecs::Entity e, const std::string& key, double readSeconds, bool hand = true) {
    Balloon(e, key);
    ComponentChiefTraining* t = Training(e);
    const ecs::Entity balloon = t && !t->balloons.empty() ? t->balloons.back() : ecs::kNoEntity;
    TrainingBalloon::ShowWaiting(balloon, readSeconds);
    if (hand && t && !W().exists(t->cursor) && W().exists(balloon))
        t->cursor = StaticCursor::CreateCursorTraining(TrainingBalloon::TapPoint(balloon), kFront);
    if (t) FadeCursor(t->cursor, kWaitingHandAlpha);
    co_await ecs::WaitSeconds{readSeconds};
    if (ComponentChiefTraining* after = Training(e)) FadeCursor(after->cursor, 1);
    co_await WaitForTap(e);
}

// The offer window's accepting button, while it takes taps.
engine::SceneObject* OfferButton() {
    engine::SceneObject* ok = Level::scene ? Level::scene->find(kOfferOk) : nullptr;
    return ok && ok->activeInHierarchy() && ok->button && ok->button->interactable ? ok : nullptr;
}

// One frame of a visitor's lesson: while his window is up, a hand on the button the lesson
// waits for, in place of the one on him. Answers whether the window is up.
bool PointAtOffer(ecs::Entity e) {
    ComponentChiefTraining* t = Training(e);
    engine::SceneObject* ok = OfferButton();
    if (!t || !ok) {
        if (t) ReleaseIfExists(t->cursorSecond);
        return false;
    }
    // On the button's lower right, which leaves its word readable; the window grows from nothing,
    // so the button moves until it stands.
    const Vec2 size = ok->image ? ok->image->size : ok->sprite ? ok->sprite->size : Vec2{};
    const Vec2 at = ok->position() + Vec2{size.x * 0.3f * ok->lossyScale().x, -size.y * 0.2f * ok->lossyScale().y};
    if (!W().exists(t->cursorSecond)) t->cursorSecond = StaticCursor::CreateCursorTraining(at, kAbsolute);
    if (engine::SceneObject* hand = EntityObjects::Object(t->cursorSecond)) hand->setPosition(at);
    return true;
}

// ---- the start routine

void HideForLesson(std::size_t a) {
    if (a < kLessonWatchman && Game() && Game()->WatchmanTimer() <= 0) {
        Visitor::ShowObject(IDForTraining::entWatchman, 2, true);
        Visitor::ShowObject(IDForTraining::entWatchman, 3, true);
    }
    // Lesson6 shows the auditor itself, so it is hidden up to and including index 5.
    if (a <= kLessonWatchman) SetShown(IDForTraining::entAuditor, false);
    // These four return at the end of Lesson9 and are therefore hidden at every index.
    for (ecs::Entity button :
         std::initializer_list<ecs::Entity>{IDForTraining::entButtonShopMoney, IDForTraining::entButtonMoneyQuestion,
                                            IDForTraining::entButtonFriends, IDForTraining::entButtonWorld})
        SetShown(button, false);
    // Lesson7 reveals the shop button and Lesson8 the two reward buttons, hence the bounds 6 and
    // 7.
    if (a <= kLessonAuditor) SetShown(IDForTraining::entButtonShop, false);
    if (a <= kLessonShop) {
        SetShown(IDForTraining::entButtonDailyReward, false);
        SetShown(IDForTraining::entButtonRoulette, false);
    }
    // Lesson3 reveals this button and Lesson7 takes it away while it runs. A restart at index 4
    // therefore leaves it shown, while one at index 2 or 7 hides it.
    if (a < kLessonLevelUp || a == kLessonShop) SetShown(IDForTraining::entButtonLevelZoneUp, false);
}

ecs::Routine Starter() {
    // Set before the check below, so a player who has gangsters keeps the full main screen.
    if (Game() && Game()->moneyGangsters.ValMoneyGangsters() > 0) Game()->trainingOff = true;
    co_await ecs::NextFrame{};
    if (!TrainingOff()) HideForLesson(ComponentChiefTraining::GetIndexCurrentLesson());
    co_await ecs::NextFrame{};
}

// ---- the lessons

ecs::Routine WaitPolicyAccepted(ecs::Entity e) {
    const ecs::Entity banner = StaticBanners::CreateBanner(kBannerPolitics, false);
    BannerParts parts = BannerParts::Of(banner);
    if (!parts.button || !parts.button->NoSignals(0)) {
        ServiceWarning("tutorial: the banner monoBannerPolitics is missing or has no button 0");
        if (W().exists(banner)) W().release(banner);
        co_return;
    }
    parts.button->Show(true);
    // The game has not begun under it: the banner only keeps the touches until it is accepted.
    WindowStack::Open(banner, kBannerPolitics, WindowStack::Kind::TouchOnly);
    StaticBanners::Grow(banner, StaticBanners::kGrowSeconds, [e, banner] {
        BannerParts grown = BannerParts::Of(banner);
        MonoUIButtonNoSignals* accept = grown.button ? grown.button->NoSignals(0) : nullptr;
        if (!accept) return;
        accept->legat = [e, banner](ecs::Entity, ecs::Entity) {
            BannerParts pressed = BannerParts::Of(banner);
            if (MonoUIButtonNoSignals* once = pressed.button ? pressed.button->NoSignals(0) : nullptr)
                once->legat = nullptr;
            WindowStack::Close(banner);
            if (ComponentAI* cAI = W().get<ComponentAI>(e)) cAI->continue_ = true;
            W().delay(kPoliticsClose,
                      [banner] { StaticBanners::ShrinkAndRelease(banner, StaticBanners::kGrowSeconds); });
        };
    });
    co_await Until([e] {
        ComponentAI* cAI = W().get<ComponentAI>(e);
        return !cAI || cAI->Continue();
    });
}

// The social sign-in button and its text stay away while the policy banner is up.
void ShowSignIn(bool show) {
    if (ID::actorFB) ID::actorFB->Show(show);
}

ecs::Routine Lesson0(ecs::Entity e) {
    co_await Until([] { return W().exists(Zone1Cursor()) || Zone1Bought(); });
    ShowZone1(false);
    ShowSignIn(false);
    co_await WaitPolicyAccepted(e);
    ShowSignIn(true);
    co_await ReadThenTap(e, "txt_training_lessons_00_01", AI::kSecToCursor);
    co_await ReadThenTap(e, "txt_training_lessons_00_02", AI::kSecToCursor);
    // The lot's hand comes with the balloon, faded while the lot takes no tap yet.
    Balloon(e, "txt_training_lessons_00");
    if (ComponentChiefTraining* t = Training(e); t && !t->balloons.empty())
        TrainingBalloon::ShowWaiting(t->balloons.back(), AI::kSecToCursor);
    ShowCursor(Zone1Cursor(), true);
    FadeCursor(Zone1Cursor(), kWaitingHandAlpha);
    co_await ecs::WaitSeconds{AI::kSecToCursor};
    FadeCursor(Zone1Cursor(), 1);
    ShowZone1(true);
    co_await Until([] { return State() == Tag::GlobalState_OffAllBeh || Zone1Bought(); });
    co_await Until(Zone1Bought);
    Complete(e);
}

ecs::Routine Lesson1(ecs::Entity e) {
    // Coins must have gathered before the hand can ask for them; the wait further down ends when
    // they drop back to zero, which means they were collected.
    co_await Until([] { return Zone1Params() && Zone1Params()->coinAccrued > 0; });
    AddMarkerOnZone1(e);
    Balloon(e, "txt_training_lessons_01");
    co_await Until([] { return !Zone1Params() || Zone1Params()->coinAccrued == 0; });
    Complete(e);
}

ecs::Routine Lesson2(ecs::Entity e) {
    co_await Until([] { return Money() < kGoalCollect; });
    AddMarkerOnZone1(e);
    GoalBalloon(e, "txt_training_lessons_02", kGoalCollect);
    co_await Until([] { return Money() >= kGoalCollect; });
    Complete(e);
}

ecs::Routine Lesson3(ecs::Entity e) {
    SetShown(IDForTraining::entButtonLevelZoneUp, true);
    AddMarkerOnButton(e, IDForTraining::entButtonLevelZoneUp);
    Balloon(e, "txt_training_lessons_031");
    co_await Until([] { return State() == Tag::GlobalState_OnUpgradeBilding; });
    ClearCursors(e);
    ClearBalloons(e);
    AddMarkerOnZone1(e);
    // The true argument keeps this balloon up in the upgrade state. An ordinary balloon is hidden
    // in that state, which is where the player has to read this one.
    Balloon(e, "txt_training_lessons_032", true);
    co_await Until([] { return !Zone1Params() || Zone1Params()->levelZone >= 4; });
    // Completed as soon as level 4 is reached, so quitting before leaving the upgrade state does
    // not undo the step. The cancel marker has to come after this call, which clears all markers.
    Complete(e);
    AddMarker(e, kLevelCancel);
    co_await Until([] { return State() == Tag::GlobalState_OnAllBeh; });
    ClearCursors(e);
}

// Saving up is collecting: the hand shows where the money comes from.
ecs::Routine Lesson4(ecs::Entity e) {
    co_await ReadThenTap(e, "txt_training_lessons_040", kReadLonger);
    AddMarkerOnZone1(e);
    GoalBalloon(e, "txt_training_lessons_04", kGoalSaveUp);
    co_await Until([] { return Money() >= kGoalSaveUp; });
    ClearCursors(e);
    ClearBalloons(e);
    if (Game()) Game()->trainingLessons.push_back(true);
}

ecs::Routine Lesson5(ecs::Entity e) {
    UtilsProcessor::EnableBeh(IDForTraining::entWatchman, T::AI_canUse);
    Visitor::ShowObject(IDForTraining::entWatchman, 2, true);
    Visitor::ShowObject(IDForTraining::entWatchman, 3, true);
    AddMarker(e, kWatchman, kFront);
    GoalBalloon(e, "txt_training_lessons_05", kGoalWatchman);
    while (!(Money() >= kGoalWatchman || (Game() && Game()->WatchmanTimer() > 0))) {
        const bool offer = PointAtOffer(e);
        if (ComponentChiefTraining* t = Training(e); t && !t->cursors.empty()) ShowCursor(t->cursors.back(), !offer);
        co_await ecs::NextFrame{};
    }
    RemoveSecond(e);
    Complete(e);
}

ecs::Routine Lesson6(ecs::Entity e) {
    SetShown(IDForTraining::entAuditor, true);
    co_await ecs::NextFrame{};
    UtilsProcessor::EnableBeh(IDForTraining::entAuditor, T::AI_canUse);
    Hint(e, kAuditor, kFront);
    GoalBalloon(e, "txt_training_lessons_06", kGoalAuditor);
    for (;;) {
        co_await ecs::NextFrame{};
        if (Money() >= kGoalAuditor) break;
        if (PointAtOffer(e) || (Game() && Game()->AuditorTimer() > 0))
            RemoveHint(e);
        else if (State() == Tag::GlobalState_None)
            Hint(e, kAuditor, kFront);
        else if (State() == Tag::GlobalState_OnUpgradeBilding)
            RemoveHint(e);
    }
    RemoveHint(e);
    RemoveSecond(e);
    ClearBalloons(e);
    if (Game()) Game()->trainingLessons.push_back(true);
}

ecs::Routine Lesson7(ecs::Entity e) {
    SetShown(IDForTraining::entButtonLevelZoneUp, false);
    Balloon(e, "txt_training_lessons_072");
    if (engine::SceneObject* controller = Controller()) controller->setActive(false);
    SetShown(IDForTraining::entButtonShop, true);
    ClearCursors(e);
    RemoveHint(e);
    co_await ecs::WaitSeconds{kShortWait};
    // A build without the shop has nowhere to buy auto-harvest: the lesson would hold forever.
    if (!W().exists(IDForTraining::entButtonShop))
        ServiceWarning("tutorial: no shop button, the auto-harvest lesson is skipped");
    while (W().exists(IDForTraining::entButtonShop) && Zone1Params() && !Zone1Params()->onAutoHarvest) {
        if (Interactable(IDForTraining::entButtonShop)) {
            RemoveSecond(e);
            co_await ecs::WaitSeconds{kShortWait};
            Hint(e, kShopButton, kAbsolute);
        }
        if (W().exists(ID::entityShop)) {
            RemoveHint(e);
            co_await ecs::WaitSeconds{kShortWait};
            if (ComponentChiefTraining* t = Training(e); t && !W().exists(t->cursorSecond))
                t->cursorSecond = StaticCursor::CreateCursorTraining(World(kShelfFirst), kAbsolute);
        }
        co_await ecs::NextFrame{};
    }
    RemoveHint(e);
    RemoveSecond(e);
    ClearBalloons(e);
    if (engine::SceneObject* controller = Controller()) controller->setActive(true);
    SetShown(IDForTraining::entButtonLevelZoneUp, true);
    if (Game()) Game()->trainingLessons.push_back(true);
}

bool RewardsLeft() { return Money() < kGoalRewards; }
bool InNormalPlay() { return State() == Tag::GlobalState_None; }

ecs::Routine Lesson8(ecs::Entity e) {
    co_await Until(InNormalPlay);
    co_await ReadThenTap(e, "txt_training_lessons_073", kReadLonger);
    RemoveHint(e);
    SetShown(IDForTraining::entButtonDailyReward, true);
    SetShown(IDForTraining::entButtonRoulette, true);
    GoalBalloon(e, "txt_training_lessons_08", kGoalRewards);
    co_await ecs::WaitSeconds{kHintGap};
    for (;;) {
        const auto dailyDue = [] {
            return RewardsLeft() && Game() && Game()->dailyReward_timerToNextDailyReward <= 0 && InNormalPlay();
        };
        while (dailyDue()) {
            Hint(e, kDailyReward, kAbsolute);
            co_await ecs::NextFrame{};
        }
        RemoveHint(e);
        co_await ecs::WaitSeconds{kHintGap};
        while (RewardsLeft() && InNormalPlay()) {
            Hint(e, kRoulette, kAbsolute);
            co_await ecs::NextFrame{};
        }
        RemoveHint(e);
        if (!RewardsLeft()) break;
        co_await ecs::WaitSeconds{kHintGap};
    }
    co_await Until(InNormalPlay);
    ClearBalloons(e);
    RemoveHint(e);
    if (Game()) Game()->trainingLessons.push_back(true);
}

ecs::Routine Lesson9(ecs::Entity e) {
    co_await ecs::WaitSeconds{0.3};
    UtilsProcessor::EnableBeh(IDForTraining::entBoss, T::AI_canUse);
    if (Game()) {
        // Both are set ahead of the save and the closing balloon. If the player quits before the
        // last tap, the next start finds trainingOff set and hides no buttons, so nothing stays
        // missing.
        Game()->trainingLessons.push_back(true);
        Game()->trainingOff = true;
    }
    DataMetrica::SendSingleEvent(kSingleFinishTraining);
    Visitor::Save();
    co_await ecs::WaitSeconds{0.5};
    DataMetrica::SendSocialAppEvent("fb_mobile_tutorial_completion");
    co_await ReadThenTap(e, "txt_training_lessons_092", kReadFinal);
    for (ecs::Entity button : std::initializer_list<ecs::Entity>{
             IDForTraining::entButtonFriends, IDForTraining::entButtonShopMoney, IDForTraining::entButtonMoneyQuestion})
        SetShown(button, true);
    // The map's button is handled apart from the others because its visibility also depends on the
    // game state.
    RevealWorldButton();
}

ecs::Routine TrainingOn(ecs::Entity e) {
    // The index is read once per run, so a flag appended by the lesson does not lead into the next
    // case; that takes a new run.
    switch (ComponentChiefTraining::GetIndexCurrentLesson()) {
    case 0: co_await Lesson0(e); break;
    case 1: co_await Lesson1(e); break;
    case 2: co_await Lesson2(e); break;
    case 3: co_await Lesson3(e); break;
    case 4: co_await Lesson4(e); break;
    case 5: co_await Lesson5(e); break;
    case 6: co_await Lesson6(e); break;
    case 7: co_await Lesson7(e); break;
    case 8: co_await Lesson8(e); break;
    case 9: co_await Lesson9(e); break;
    default: break; // the tutorial is finished
    }
}

// Frame by frame, since a lot makes its hand whenever it becomes affordable.
ecs::Routine KeepLotHandsQuiet() {
    bool quiet = false;
    for (;;) {
        if (LotHandsQuiet()) ShowLotCursors(false);
        else if (quiet) ShowLotCursors(true);
        quiet = LotHandsQuiet();
        co_await ecs::NextFrame{};
    }
}

ecs::Routine TriggerTrainingOn(ecs::Entity e) {
    co_await ecs::NextFrame{};
    // Lesson9 and the gangster check both set trainingOff, and after that this trigger enables
    // nothing.
    if (!TrainingOff()) UtilsProcessor::EnableBeh(e, T::AI_TrainingOn);
}

// ---- the boss reminder

const BigInteger& ReminderMoney() {
    static const BigInteger quadrillion("1000000000000000");
    return quadrillion;
}

ecs::Routine TriggerAction(ecs::Entity e) {
    co_await ecs::NextFrame{};
    co_await Until([] { return Game() && Game()->trainingOff; });
    // Game() needs no test here because the wait above ends only when it is set. After a reminder
    // has been given the trigger idles in this loop and never enables the action again.
    if (Game()->txt_boss_reminderOn)
        for (;;) co_await ecs::NextFrame{};
    co_await Until([] { return Game() && Game()->curMoney >= ReminderMoney(); });
    UtilsProcessor::EnableBeh(e, T::AI_Action);
}

ecs::Routine Action(ecs::Entity e) {
    co_await ReadThenTap(e, "txt_boss_reminder", AI::kSecToCursor, false);
    if (Game()) Game()->txt_boss_reminderOn = true;
    Visitor::Save();
}

} // namespace

namespace AI {

void ModelChiefTrainingAI(ecs::Entity entity) {
    using namespace UtilsProcessor;
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(), entity);
    W().run(KeepLotHandsQuiet(), entity);
    AddBehaviour(cAI, MakeBehaviour(T::AI_TrainingOn, TriggerOf(TriggerTrainingOn), BehaviourOf(TrainingOn), false));
    AddBehaviour(cAI, MakeBehaviour(T::AI_Action, TriggerOf(TriggerAction), BehaviourOf(Action), false));
}

} // namespace AI
