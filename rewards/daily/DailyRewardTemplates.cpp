/*
 * Ties the daily reward button and its panel to their model names and sets up their behaviour. The
 * two static registrations at the end hand the builder functions over while the program starts.
 * The button's builder gives MenuWindowButton two functions for the panel: WatchWait, which keeps
 * the countdown text current, and BindClose, which makes the close button work.
 */
#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/IDForTraining.h"
#include "core/Model.h"
#include "core/WindowStack.h"
#include "economy/DataGame.h"
#include "platform/ecs/World.h"
#include "rewards/daily/DataConstDailyReward.h"
#include "rewards/daily/ModelButtonDailyRewardAI.h"
#include "rewards/daily/ModelDailyRewardAI.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MenuWindowButton.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/CountdownText.h"
#include "ui/texts/MonoTxt.h"

namespace {

constexpr double kCloseDelay = 0.15;

// Null when the panel has no text part or fewer small texts than asked for.
engine::SceneObject* SmallText(ecs::Entity panel, size_t index) {
    BannerParts parts = BannerParts::Of(panel);
    return parts.txt && index < parts.txt->descriptionsSmall.size() ? parts.txt->descriptionsSmall[index] : nullptr;
}

// While the panel lives its small text 1 shows the wait; the countdown and its caption show
// when a wait runs before the last day (after it there is nothing left to wait for).
void WatchWait(ecs::Entity panel) {
    // Decided once, when the function is called: the watch below changes the text but not its
    // visibility. A claim made while the panel is open therefore shows both texts itself.
    const bool waiting = DataGame::Use && DataGame::Use->dailyReward_timerToNextDailyReward > 0 &&
                         DataGame::Use->dailyReward_CurGetOn < DataConstDailyReward::dayCount;
    WidgetParts::SetTextEnabled(SmallText(panel, 0), waiting);
    WidgetParts::SetTextEnabled(SmallText(panel, 1), waiting);
    EntityWatchers::Keep(
        panel,
        GameWorld().watch([] { return DataGame::Use ? DataGame::Use->dailyReward_timerToNextDailyReward : 0.0f; },
                          [panel](float timer) {
                              if (engine::SceneObject* text = SmallText(panel, 1); text && text->text)
                                  text->text->text = CountdownText(timer);
                          }));
}

void BindClose(ecs::Entity panel) {
    BannerParts parts = BannerParts::Of(panel);
    MonoUIButtonNoSignals* close = parts.button ? parts.button->NoSignals(0) : nullptr;
    if (!close) return;
    close->legat = [panel](ecs::Entity, ecs::Entity) {
        GameWorld().delay(kCloseDelay, [panel] {
            // The parts are read afresh because the panel may go during the delay, for instance
            // when the countdown ends and releases it; then there is nothing left to close.
            BannerParts open = BannerParts::Of(panel);
            if (MonoUIButtonNoSignals* b = open.button ? open.button->NoSignals(0) : nullptr) b->legat = nullptr;
            if (!open.object) return;
            // Leaves the stack first, so the window is already closed there while the banner still
            // shrinks.
            WindowStack::Close(panel);
            StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds);
        });
    };
}

// The main-screen button that opens the daily reward panel.
void ButtonDailyReward(ecs::Entity e) {
    IDForTraining::entButtonDailyReward = e;
    MenuWindowButton::Bind(e, {"Model DailyReward", "DailyReward", WatchWait, BindClose});
    AI::ModelButtonDailyRewardAI(e);
}

// The daily reward panel.
void DailyReward(ecs::Entity e) {
    // The button's countdown finds the open panel through this handle.
    ID::entDailyReward = e;
    AI::ModelDailyRewardAI(e);
}

const Model::Registration buttonRegistration{"ButtonDailyReward", ButtonDailyReward};
// The same name is passed to MenuWindowButton::Bind above, so the two must change together.
const Model::Registration panelRegistration{"DailyReward", DailyReward};

} // namespace
