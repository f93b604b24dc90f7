/*
 * Builds the table of daily rewards during static initialisation. Each helper makes one kind of
 * entry, with its icon, its short text and an effect that holds its amount. An effect runs only
 * when called, changes the game in DataGame::Use and reports the change to the autosave. It reads
 * that pointer without a check, so a game must be loaded by then.
 */
#include "rewards/daily/DataConstDailyReward.h"

#include "core/ID.h"
#include "economy/DataGame.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "ui/banners/PilesPaid.h"
#include "ui/banners/StaticBanners.h"
#include "rewards/daily/tDailyReward.h"

#include <cstdint>

namespace {

constexpr float kTimeSkip = 14400; // four hours

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}

// Text and number are separate arguments and have to agree. After days 1 and 2 the multiplier is
// 1.4, not 1.2 × 1.4 = 1.68.
DailyRewardItem MoneyMulti(const char* text, float multi) {
    return {tDailyReward::moneyGetXMulti, text, [multi](ecs::Entity, ecs::Entity) {
                DataGame::Use->dailyReward_moneyGetXMulti = multi;
                Save();
            }};
}

DailyRewardItem GangsterMulti(const char* text, float multi) {
    return {tDailyReward::gangsterGetXMulti, text, [multi](ecs::Entity, ecs::Entity) {
                DataGame::Use->dailyReward_gangsterGetXMulti = multi;
                Save();
            }};
}

DailyRewardItem TimeSkip() {
    // The text is kTimeSkip in hours, 14400 / 3600 = 4, and must follow that constant.
    return {tDailyReward::buyFuture, "4", [](ecs::Entity, ecs::Entity) {
                // Taken before the skip, because ItemTimeUp changes the game and the earlier
                // amounts could not be read afterwards.
                const PilesPaid::Piles before = PilesPaid::Now();
                DataGame::Use->ItemTimeUp(kTimeSkip);
                PilesPaid::Show(before, StaticBanners::BannerPosition());
                Save();
            }};
}

DailyRewardItem GangsterPower() {
    return {tDailyReward::strongGangsterGetXMulti, "+1%", [](ecs::Entity, ecs::Entity) {
                // Added, unlike the multipliers: days 6, 12 and 17 together give 0.03.
                DataGame::Use->moneyGangsters.powerMoneyGangsters += 0.01f;
                Save();
            }};
}

DailyRewardItem Crystals(const char* text, std::uint64_t crystals) {
    return {tDailyReward::crystalGet, text, [crystals](ecs::Entity, ecs::Entity) {
                DataGame::Use->curCrystal += crystals;
                Save();
            }};
}

} // namespace

// The position is the day, and a saved game stores only how many days were claimed, so reordering
// changes what a player gets next. Too few entries would still compile and leave blank days at the
// end.
const std::array<DailyRewardItem, DataConstDailyReward::dayCount> DataConstDailyReward::items = {
    MoneyMulti("x1.2", 1.2f),    // 1
    MoneyMulti("x1.4", 1.4f),    // 2
    GangsterMulti("x1.3", 1.3f), // 3
    TimeSkip(),                  // 4
    MoneyMulti("x1.6", 1.6f),    // 5
    GangsterPower(),             // 6
    Crystals("10", 10),          // 7
    GangsterMulti("x1.4", 1.4f), // 8
    TimeSkip(),                  // 9
    MoneyMulti("x1.8", 1.8f),    // 10
    Crystals("25", 25),          // 11
    GangsterPower(),             // 12
    GangsterMulti("x1.5", 1.5f), // 13
    Crystals("50", 50),          // 14
    TimeSkip(),                  // 15
    MoneyMulti("x2.0", 2.0f),    // 16
    GangsterPower(),             // 17
    GangsterMulti("x1.6", 1.6f), // 18
    Crystals("75", 75),          // 19
    MoneyMulti("x2.2", 2.2f),    // 20
};
