/*
 * Shows a snapshot of the statistics record as text in a banner. Open builds the banner, enters it
 * in the window stack and fills it once from a copy, so the figures do not move while the panel is
 * up. The close button gets its handler in the callback passed to Grow; a press waits, takes the
 * handler off, shrinks the banner and lastly closes the window in the stack.
 */
#include "player/statistics/StatisticsPanel.h"

#include "core/GameWorld.h"
#include "core/WindowStack.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "player/PanelParts.h"
#include "player/statistics/DataStatistics.h"
#include "ui/banners/StaticBanners.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/texts/CountdownText.h"

#include <string>

namespace StatisticsPanel {
namespace {

constexpr double kCloseDelay = 0.15;

void SetValue(ecs::Entity panel, const std::string& row, const std::string& text) {
    PanelParts::SetText(panel, "Value_" + row, text);
}

std::string Count(std::uint64_t n) { return DataValueUtils::BigIntToString(BigIntegerFromU64(n)); }

void Fill(ecs::Entity panel) {
    // With no record in the session the rows show a default record: zeros, and 1 for the regions.
    const DataStatistics s = DataStatistics::Use ? *DataStatistics::Use : DataStatistics{};
    SetValue(panel, "time", s.secondsPlayed >= 1 ? CountdownText(s.secondsPlayed) : "00:00:00");
    SetValue(panel, "earnedRegion", DataValueUtils::BigIntToString(s.moneyEarnedRegion));
    SetValue(panel, "earnedAll", DataValueUtils::BigIntToString(s.moneyEarnedAll));
    SetValue(panel, "buildings", Count(s.buildingsBought));
    SetValue(panel, "levels", Count(s.levelsBought));
    SetValue(panel, "handovers", Count(s.handOvers));
    SetValue(panel, "gangsters", Count(s.gangstersEarned));
    SetValue(panel, "regions", std::to_string(s.regionsReached));
    SetValue(panel, "adverts", Count(s.advertsWatched));
    SetValue(panel, "daily", Count(s.dailyRewardsClaimed));
    SetValue(panel, "spins", Count(s.wheelSpins));
    SetValue(panel, "bestIncome", DataValueUtils::BigIntToString(s.bestIncomePerSecond));
}

MonoUIButtonNoSignals* CloseOf(ecs::Entity panel) { return PanelParts::ButtonAt(panel, "Close"); }

} // namespace

void Open() {
    // One panel at a time: a call while it is open builds no second banner.
    if (WindowStack::IsOpen("Model Statistics")) return;
    const ecs::Entity panel = StaticBanners::CreateBanner("Model Statistics", false);
    if (!WindowStack::Open(panel, "Model Statistics")) return;
    Fill(panel);
    StaticBanners::Grow(panel, StaticBanners::kGrowSeconds, [panel] {
        MonoUIButtonNoSignals* close = CloseOf(panel);
        if (!close) return;
        close->legat = [panel](ecs::Entity, ecs::Entity) {
            GameWorld().delay(kCloseDelay, [panel] {
                // The button is looked up again from the entity, not kept as a pointer across the
                // delay. With its handler gone, a press during the shrink starts nothing.
                if (MonoUIButtonNoSignals* c = CloseOf(panel)) c->legat = nullptr;
                StaticBanners::ShrinkAndRelease(panel, StaticBanners::kGrowSeconds, [panel] { WindowStack::Close(panel); });
            });
        };
    });
}

} // namespace StatisticsPanel
