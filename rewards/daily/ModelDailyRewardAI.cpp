/*
 * Fills the daily reward panel and carries out a claim. Starter sets the claim button for one of
 * three states (due, waiting, track finished), then spawns the cells, fills them and reveals them
 * a frame later. A press on a due button enables AI_Action, which runs Claim: it repaints the
 * day's cell, applies the reward, moves the day on and restarts the wait. Both work from
 * dailyReward_CurGetOn, the number of days claimed and so also the zero-based index of the next
 * one.
 */
#include "rewards/daily/ModelDailyRewardAI.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Level.h"
#include "core/UtilsProcessor.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "rewards/daily/DataConstDailyReward.h"
#include "rewards/daily/tDailyReward.h"
#include "services/ServiceLog.h"
#include "services/analytics/DataMetrica.h"
#include "ui/banners/BannerParts.h"
#include "ui/banners/MonoGo.h"
#include "ui/banners/MonoGridLayout.h"
#include "ui/banners/MonoPng.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"
#include "ui/texts/MonoTxt.h"
#include "ui/texts/TermWith.h"

#include <string>

namespace {

constexpr const char* kCell = "monoItemDailyReward";
constexpr engine::Color kCurrentTint{0.09803922f, 1, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Places in a cell's image list. The reward icons sit in the same list at their tDailyReward
// index, so a new kind must not take one of these.
constexpr int kBackground = 5, kClaimed0 = 6, kClaimed1 = 7;

ecs::World& W() { return GameWorld(); }

// Null instead of an out-of-range access, so a template with fewer parts loses only those parts.
engine::SceneObject* At(const std::vector<engine::SceneObject*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

void ShowText(engine::SceneObject* text, bool show) { WidgetParts::SetTextEnabled(text, show); }

void ShowImage(engine::SceneObject* image, bool show) {
    if (image) WidgetParts::SetImageEnabled(*image, show);
}

engine::SceneObject* ClaimButton(const BannerParts& parts) {
    return parts.button ? At(parts.button->buttons, 1) : nullptr;
}

// Cells are kept by id and looked up at each use, so a cell that has left the scene is not reached
// through an old pointer. The sign is tested before the cast, which would turn -1 into a huge
// index.
engine::SceneObject* Cell(ecs::Entity panel, int day) {
    ComponentDailyReward* c = W().get<ComponentDailyReward>(panel);
    if (!c || day < 0 || size_t(day) >= c->cells.size() || !Level::scene) return nullptr;
    return Level::scene->find(c->cells[size_t(day)]);
}

// What a multiplier multiplies ("All income x1.2"); nothing for the kinds whose icon says it.
std::string RewardLine(const DailyRewardItem& item) {
    switch (item.indexIcon) {
    case tDailyReward::moneyGetXMulti: return TermWith("txt_dailyReward_allIncome", {{"value", item.txt_des}});
    case tDailyReward::gangsterGetXMulti: return TermWith("txt_dailyReward_bossOffer", {{"value", item.txt_des}});
    default: return {};
    }
}

// With two days claimed, cells 0 and 1 get the claimed marks and no text, cell 2 gets the tint and
// its text, and later cells get the text alone. `day` must lie within the track, as the array
// access does not check it.
void FillCell(engine::SceneObject& cell, int day, int curGetOn) {
    const DailyRewardItem& item = DataConstDailyReward::items[size_t(day)];
    MonoPng* png = cell.script<MonoPng>();
    MonoTxt* txt = cell.script<MonoTxt>();
    if (!png) return;
    ShowImage(At(png->images, kBackground), true);
    ShowImage(At(png->images, size_t(item.indexIcon)), true);
    if (txt) {
        if (engine::SceneObject* number = At(txt->headers, 0); number && number->text) {
            number->text->text = std::to_string(day + 1);
            ShowText(number, true);
        }
    }
    if (day < curGetOn) {
        ShowImage(At(png->images, kClaimed0), true);
        ShowImage(At(png->images, kClaimed1), true);
        return;
    }
    if (day == curGetOn)
        if (engine::SceneObject* background = At(png->images, kBackground)) background->setColor(kCurrentTint);
    if (txt)
        if (engine::SceneObject* text = At(txt->descriptionsSmall, 0); text && text->text) {
            text->text->text = item.txt_des;
            ShowText(text, true);
        }
}

ecs::Routine Starter(ecs::Entity panel) {
    co_await ecs::NextFrame{};
    BannerParts parts = BannerParts::Of(panel);
    // Tested after the wait, since the panel or the game may have gone during that frame.
    if (!parts.object || !DataGame::Use) co_return;
    // Cell finds the cells through this component, here and later in Claim.
    ComponentDailyReward& component = W().add<ComponentDailyReward>(panel);
    const DataGame& game = *DataGame::Use;
    const int curGetOn = game.dailyReward_CurGetOn;
    if (parts.button) parts.button->Show(true);

    // The captions in okeys go by state: 0 when a claim is due, 1 while the wait runs, 2 once all
    // days are claimed.
    if (engine::SceneObject* claim = ClaimButton(parts); claim && curGetOn < DataConstDailyReward::dayCount) {
        claim->setActive(true);
        if (game.dailyReward_timerToNextDailyReward <= 0) {
            if (parts.txt) ShowText(At(parts.txt->okeys, 0), true);
            if (engine::SceneObject* line = parts.object->find("RewardLine"); line && line->text) {
                line->text->text = RewardLine(DataConstDailyReward::items[size_t(curGetOn)]);
                // Kinds without a line of their own give an empty string, and the text is then
                // switched off.
                line->text->enabled = !line->text->text.empty();
            }
            WidgetParts::SetInteractable(claim, true);
            // Only a due claim gets a handler; the waiting state leaves the button without one.
            if (MonoUIButtonNoSignals* press = parts.button->NoSignals(1))
                press->legat = [panel](ecs::Entity, ecs::Entity) {
                    UtilsProcessor::EnableBeh(panel, TypeEnumAI::AI_Action);
                };
        } else {
            WidgetParts::SetInteractable(claim, false);
            if (parts.txt) {
                ShowText(At(parts.txt->okeys, 0), false);
                ShowText(At(parts.txt->okeys, 1), true);
            }
        }
    } else if (curGetOn >= DataConstDailyReward::dayCount && parts.txt) {
        ShowText(At(parts.txt->okeys, 2), true);
    }

    engine::SceneObject* container = parts.go ? At(parts.go->goList, 0) : nullptr;
    MonoGridLayout* grid = container ? container->script<MonoGridLayout>() : nullptr;
    if (container) container->setActive(true);
    for (int day = 0; day < DataConstDailyReward::dayCount && Level::scene; ++day) {
        engine::SceneObject* cell = Level::scene->spawn(kCell, StaticBanners::BannerPosition(), false);
        if (!cell) {
            ServiceWarning(std::string("daily reward: the cell ") + kCell + " is missing");
            // Stopping at the first failure keeps the list free of gaps, so that position and day
            // stay equal, as Cell expects.
            break;
        }
        component.cells.push_back(cell->id());
        if (grid) grid->Place(*cell, day, DataConstDailyReward::dayCount);
        // Zero scale hides the cell while the rest are spawned and filled; all are shown together
        // after the next frame.
        cell->localScale = {0, 0};
        FillCell(*cell, day, curGetOn);
    }
    co_await ecs::NextFrame{};
    for (int day = 0; day < DataConstDailyReward::dayCount; ++day)
        if (engine::SceneObject* cell = Cell(panel, day)) cell->localScale = {1, 1};
    co_await ecs::NextFrame{};
}

ecs::Routine Claim(ecs::Entity panel) {
    if (!DataGame::Use) co_return;
    DataGame& game = *DataGame::Use;
    // Kept in a local because the counter moves on below, while the cell and the reward both
    // belong to the day being claimed.
    const int day = game.dailyReward_CurGetOn;
    if (day < 0 || day >= DataConstDailyReward::dayCount) co_return;
    DataMetrica::SendMetricaEvent("multi_dailyReward");
    BannerParts parts = BannerParts::Of(panel);
    // The button is disabled and its handler removed before the reward is given, so further
    // presses cannot ask for the same day again.
    WidgetParts::SetInteractable(ClaimButton(parts), false);
    if (parts.button)
        if (MonoUIButtonNoSignals* press = parts.button->NoSignals(1)) press->legat = nullptr;
    if (engine::SceneObject* line = parts.object ? parts.object->find("RewardLine") : nullptr; line && line->text)
        line->text->enabled = false;
    if (parts.txt) {
        ShowText(At(parts.txt->okeys, 0), false);
        ShowText(At(parts.txt->okeys, 1), true);
    }
    if (engine::SceneObject* cell = Cell(panel, day)) {
        MonoPng* png = cell->script<MonoPng>();
        MonoTxt* txt = cell->script<MonoTxt>();
        if (png) {
            // Gives the cell by hand the look FillCell gives a claimed day, as the cells are not
            // filled again while the panel is open.
            if (engine::SceneObject* background = At(png->images, kBackground)) background->setColor(kWhite);
            ShowImage(At(png->images, kClaimed0), true);
            ShowImage(At(png->images, kClaimed1), true);
        }
        if (txt)
            if (engine::SceneObject* text = At(txt->descriptionsSmall, 0); text && text->text) text->text->text.clear();
    }
    // Uses the day read at the start; the counter and the timer change only after the effect has
    // run.
    DataConstDailyReward::items[size_t(day)].legat(ecs::kNoEntity, ecs::kNoEntity);
    // Claiming index 19 makes this 20, equal to dayCount, which selects the finished caption
    // below.
    game.dailyReward_CurGetOn = day + 1;
    // A positive value also makes the main-screen button's countdown start. It is set after the
    // last day too.
    game.dailyReward_timerToNextDailyReward = DataConstants::timerToNextDailyReward;
    if (parts.txt) {
        if (game.dailyReward_CurGetOn < DataConstDailyReward::dayCount) {
            // WatchWait settled the visibility of these texts when it was called, before this wait
            // began, so they are switched on here.
            ShowText(At(parts.txt->descriptionsSmall, 0), true);
            ShowText(At(parts.txt->descriptionsSmall, 1), true);
        } else {
            ShowText(At(parts.txt->okeys, 1), false);
            ShowText(At(parts.txt->okeys, 2), true);
        }
    }
    // The reward's effect reported its change before the counter and the timer moved; this call
    // reports those two.
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
    co_await ecs::NextFrame{};
}

} // namespace

namespace AI {

void ModelDailyRewardAI(ecs::Entity entity) {
    ComponentAI& cAI = W().add<ComponentAI>(entity);
    cAI.handleStarter = W().run(Starter(entity), entity);

    // No start condition is set here: the press handler made in Starter enables this behaviour by
    // its name.
    Behaviour claim;
    claim.name = TypeEnumAI::AI_Action;
    claim.behaviour = [](ecs::Entity e, ecs::Entity, TypeEnumAI) { return Claim(e); };
    UtilsProcessor::AddBehaviour(cAI, std::move(claim));
}

} // namespace AI
