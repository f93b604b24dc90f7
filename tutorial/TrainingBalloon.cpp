/*
 * Spawns the tutorial's balloon, sets its words and runs its extras: a bar that fills during a
 * wait, a money goal kept up to date, and the point a hand aims at. CreateTxt0 comes first, as the
 * other functions take the handle it returns. They find the scene object from that handle at each
 * use instead of keeping a pointer, because the balloon may go between frames. The watchers and
 * the filling routine are given the balloon as their owner, so a caller has nothing to stop.
 */
#include "tutorial/TrainingBalloon.h"

#include "core/Chief.h"
#include "core/EntityObjects.h"
#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/Tag.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "services/ServiceLog.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/StaticBanners.h"
#include "ui/texts/GameLocalization.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/TermWith.h"

namespace {

constexpr const char* kBalloon = "monoBalloonTrainingTxt";
constexpr const char* kWait = "Speech/Wait";
constexpr const char* kWaitTrack = "Speech/Wait/Track";
constexpr const char* kWaitFill = "Speech/Wait/Fill";
constexpr const char* kTap = "Speech/Tap";

constexpr const char* kGoal = "Speech/Goal";

// Switches what draws the balloon, not its entity, so the watchers tied to it keep running while
// it is hidden. For the wait bar only the track and fill renderers change; whether the bar object
// is active is left to ShowWaiting and Waiting. A bar that has finished therefore stays away when
// the balloon is shown again.
void Show(ecs::Entity balloon, bool show) {
    BannerParts parts = BannerParts::Of(balloon);
    if (parts.txt) parts.txt->LetsShow(show);
    if (parts.go) parts.go->ShowAllGO(show);
    if (parts.png) parts.png->LetsShow(show);
    engine::SceneObject* o = EntityObjects::Object(balloon);
    if (engine::SceneObject* track = o ? o->find(kWaitTrack) : nullptr; track && track->sprite)
        track->sprite->enabled = show;
    if (engine::SceneObject* fill = o ? o->find(kWaitFill) : nullptr; fill && fill->image) fill->image->enabled = show;
}

// Tied to the balloon: it ends when the balloon is released.
ecs::Routine Waiting(ecs::Entity balloon, double seconds) {
    // On the clock the lesson's own wait reads, so the bar is full as the tap is taken.
    const double start = GameWorld().time().time;
    // Elapsed time is measured from `start` each pass, not summed from frame lengths, so a long
    // frame makes the bar jump ahead and not fall behind.
    for (double t = 0; t < seconds; t = GameWorld().time().time - start) {
        engine::SceneObject* o = EntityObjects::Object(balloon);
        engine::SceneObject* fill = o ? o->find(kWaitFill) : nullptr;
        if (!fill || !fill->image) co_return;
        // With a wait of 4 seconds, 1 second in gives 0.25. The division needs `seconds` above
        // zero, which ShowWaiting checks and the loop condition implies.
        fill->image->fillAmount = float(t / seconds);
        co_await ecs::NextFrame{};
    }
    // Looked up again because a frame has passed since the last lookup. Switching off the parent
    // takes the track and fill with it, whatever Show later does to their renderers.
    if (engine::SceneObject* o = EntityObjects::Object(balloon))
        if (engine::SceneObject* bar = o->find(kWait)) bar->setActive(false);
}

} // namespace

engine::Vec2 TrainingBalloon::TapPoint(ecs::Entity balloon) {
    engine::SceneObject* o = EntityObjects::Object(balloon);
    if (!o) return {};
    const engine::SceneObject* tap = o->find(kTap);
    // A null tap point falls back to the balloon itself; a balloon without an object has already
    // answered with a default point.
    return (tap ? tap : o)->position();
}

void TrainingBalloon::ShowWaiting(ecs::Entity balloon, double seconds) {
    engine::SceneObject* o = EntityObjects::Object(balloon);
    engine::SceneObject* bar = o ? o->find(kWait) : nullptr;
    // With no bar or no time to wait, nothing is started and the bar is left as it was.
    if (!bar || seconds <= 0) return;
    bar->setActive(true);
    GameWorld().run(Waiting(balloon, seconds), balloon);
}

void TrainingBalloon::ShowGoal(ecs::Entity balloon, const BigInteger& goal) {
    // Captures the handle and the goal by value, since the watcher calls this long after ShowGoal
    // has returned.
    const auto show = [balloon, goal](const BigInteger& money) {
        engine::SceneObject* o = EntityObjects::Object(balloon);
        engine::SceneObject* text = o ? o->find(kGoal) : nullptr;
        if (!text || !text->text) return;
        const std::string goalText = DataValueUtils::BigIntToStringInline(goal);
        text->text->text =
            TermWith("txt_training_goal", {{"goal", goalText}, {"money", DataValueUtils::BigIntToStringInline(money)}});
    };
    // Writes the text at once, so the balloon does not stand without its goal until the watcher
    // first reports.
    show(DataGame::Use ? DataGame::Use->curMoney : BigInteger(0));
    EntityWatchers::Keep(balloon, GameWorld().watch(
                                      []() -> const BigInteger& {
                                          // The getter answers by reference, so the fallback must
                                          // outlive the call; a local zero would dangle.
                                          static const BigInteger zero;
                                          return DataGame::Use ? DataGame::Use->curMoney : zero;
                                      },
                                      show));
}

ecs::Entity TrainingBalloon::CreateTxt0(const std::string& key, bool offEnableOnUpgrade) {
    ecs::World& w = GameWorld();
    const ecs::Entity balloon = EntityObjects::Spawn(kBalloon, StaticBanners::BannerPosition(), false);
    BannerParts parts = BannerParts::Of(balloon);
    // The emptiness test must precede the [0] access. On this path the handle is returned as it
    // is, with no words set and no state watcher.
    if (!parts.txt || parts.txt->descriptionsBig.empty() || !parts.txt->descriptionsBig[0]) {
        ServiceWarning("tutorial: the balloon monoBalloonTrainingTxt is missing or has no big text 0");
        return balloon;
    }
    if (engine::SceneObject* text = parts.txt->descriptionsBig[0]; text->text)
        text->text->text = GameLocalization().translate(key);
    Show(balloon, true);
    // Without the watcher below, the balloon stays shown through changes of game state.
    if (offEnableOnUpgrade) return balloon;
    EntityWatchers::Keep(balloon, w.watch([] { return Chief::Use ? Chief::Use->keyStateGame : 0; },
                                          [balloon](int state) {
                                              // States named in neither test leave the balloon as
                                              // it is: hidden by a window, it stays hidden until
                                              // the state is GlobalState_None again.
                                              if (state == Tag::GlobalState_None) Show(balloon, true);
                                              // A window drawn over the balloon would leave its
                                              // words cut off at the window's top (the
                                              // auditor's offer opens in his own state).
                                              if (state == Tag::GlobalState_OnUpgradeBilding ||
                                                  state == Tag::GlobalState_OffAllBeh ||
                                                  state == Tag::GlobalState_AuditorOnWork)
                                                  Show(balloon, false);
                                          }));
    return balloon;
}
