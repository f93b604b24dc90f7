/*
 * Holds the six prizes of the wheel as pairs of an amount and a function that pays it. The spin's
 * code picks an entry by sector, found from a collider tag with SectorOfTag, and calls the
 * function with the entry's own amount. The functions write straight to DataGame::Use, which must
 * exist by then, and report the change for saving.
 */
#include "rewards/roulette/DataConstRoulette.h"

#include "core/ID.h"
#include "economy/DataGame.h"
#include "economy/DataValueUtils.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "ui/banners/PilesPaid.h"
#include "ui/banners/StaticBanners.h"

namespace {

void Save() {
    if (ID::monoAutoSave) ID::monoAutoSave->Changed();
}

RouletteItem TimeSkip(std::uint64_t seconds) {
    // The piles are read before the time passes, so that PilesPaid::Show has the earlier state to
    // compare with.
    return {seconds, [](std::uint64_t value) {
                const PilesPaid::Piles before = PilesPaid::Now();
                DataGame::Use->ItemTimeUp(static_cast<float>(value));
                PilesPaid::Show(before, StaticBanners::BannerPosition());
                Save();
            }};
}

RouletteItem Gangsters(std::uint64_t count) {
    return {count, [](std::uint64_t value) {
                MoneyGangsters& gangsters = DataGame::Use->moneyGangsters;
                gangsters.ValMoneyGangsters(gangsters.ValMoneyGangsters() + value);
                Save();
            }};
}

// `units` times the income of one production cycle of all built zones.
RouletteItem Money(std::uint64_t units) {
    // The profit is worked out when the prize is paid, not when the table is built, so it follows
    // the zones built by then.
    return {units, [](std::uint64_t value) {
                DataGame::Use->curMoney += DataValueUtils::GetProfitAllBuildingSumm(1) * BigIntegerFromU64(value);
                Save();
            }};
}

RouletteItem Crystals(std::uint64_t count) {
    return {count, [](std::uint64_t value) {
                DataGame::Use->curCrystal += value;
                Save();
            }};
}

} // namespace

// Sector 3 is labelled 30 minutes and holds 3600: it skips the time its label promises, as
// sector 0 does its 15 minutes.
const std::array<RouletteItem, DataConstRoulette::sectorCount> DataConstRoulette::items = {
    TimeSkip(900), Gangsters(1), Money(2), TimeSkip(3600), Money(3), Crystals(20),
};

// Must name the same positions as the TimeSkip entries in items; moving one there means changing
// this too.
bool DataConstRoulette::IsTimeSkip(int sector) { return sector == 0 || sector == 3; }

int DataConstRoulette::SectorOfTag(std::string_view tag) {
    for (int k = 0; k < sectorCount; ++k)
        if (tags[size_t(k)] == tag) return k;
    return -1;
}
