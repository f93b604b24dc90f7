/*
 * Turns changes in the live game into running totals. Track hangs a set of watches and one timing
 * routine on the owner entity; OnRise gives a watch its own last value and adds increases alone to
 * the record in DataStatistics::Use, while the region watch compares with the region kept in the
 * record. The routine CountTime also does the saving, so what the watches add waits in memory
 * until its next save.
 */
#include "player/statistics/StatisticsTracker.h"

#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "economy/DataDeeds.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/Routine.h"
#include "platform/ecs/World.h"
#include "player/statistics/DataStatistics.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace StatisticsTracker {
namespace {

constexpr int kSaveEverySeconds = 5;

DataStatistics* Stats() { return DataStatistics::Use.get(); }

// A count watched from its value at the level's start: each rise adds to the statistic.
template <class Value>
void OnRise(ecs::Entity owner, std::function<Value()> read, std::function<void(DataStatistics&, const Value&)> add) {
    // Held by a shared pointer because the callback lives in a copyable function object and its
    // copies must agree on one last value.
    auto last = std::make_shared<std::optional<Value>>();
    EntityWatchers::Keep(owner, GameWorld().watch(std::move(read), [last, add](const Value& now) {
        if (!DataGame::Use) return; // the first value is the loaded game's, not a rise
        // A fall adds nothing but becomes the new base: readings of 100, 130, 90 and 120 add 30
        // and later another 30. Subtracting only after the comparison keeps unsigned counts from
        // wrapping.
        if (*last && now > **last && Stats()) add(*Stats(), Value(now - **last));
        *last = now;
    }));
}

std::uint64_t ZonesBought() {
    if (!DataGame::Use) return 0;
    return std::uint64_t(std::count_if(DataGame::Use->zoneBuildingDict.begin(), DataGame::Use->zoneBuildingDict.end(),
                                       [](const auto& z) { return z.second.onBildingZone; }));
}

// Levels above each bought zone's first, which comes with the purchase.
std::uint64_t LevelsAboveFirst() {
    std::uint64_t sum = 0;
    // Bought zones at levels 1, 4 and 3 give 0 + 3 + 2 = 5. Buying a zone at level 1 thus raises
    // the buildings but not the levels.
    if (DataGame::Use)
        for (const auto& [zone, z] : DataGame::Use->zoneBuildingDict)
            if (z.onBildingZone && z.levelZone > 1) sum += z.levelZone - 1;
    return sum;
}

ecs::Routine CountTime() {
    // The counter also advances on turns without a record, so saves fall on turns 5, 10, 15 and so
    // on; a turn with no record skips its save.
    for (int second = 1;; ++second) {
        co_await ecs::WaitSeconds{1};
        if (!Stats()) continue;
        Stats()->secondsPlayed += 1;
        // Sampled, not watched: the income formula is too dear for every frame.
        Stats()->bestIncomePerSecond = std::max(Stats()->bestIncomePerSecond, DataValueUtils::IncomePerSecond());
        if (second % kSaveEverySeconds == 0) Stats()->SaveInBackground();
    }
}

} // namespace

// Call it once for a level: a second call would add a second set of watches, and every rise would
// count twice.
void Track(ecs::Entity owner) {
    // Spending lowers curMoney and leaves both sums alone; it only lowers the base for the next
    // rise.
    OnRise<BigInteger>(
        owner, [] { return DataGame::Use ? DataGame::Use->curMoney : BigInteger(0); },
        [](DataStatistics& s, const BigInteger& earned) {
            s.moneyEarnedRegion += earned;
            s.moneyEarnedAll += earned;
        });
    // A region bought starts the level anew, so the region is compared with the record's.
    EntityWatchers::Keep(owner, GameWorld().watch([] { return DataRegion::Use ? DataRegion::Use->iRegion : 0; },
                                                  [](int region) {
                                                      DataStatistics* s = Stats();
                                                      if (!s || s->region == region) return;
                                                      s->region = region;
                                                      // The index starts at 0, so entering region 2 makes
                                                      // this at least 3; a lower index later does not
                                                      // reduce it.
                                                      s->regionsReached = std::max(s->regionsReached, region + 1);
                                                      s->moneyEarnedRegion = 0;
                                                  }));
    OnRise<std::uint64_t>(owner, ZonesBought,
                          [](DataStatistics& s, const std::uint64_t& n) { s.buildingsBought += n; });
    OnRise<std::uint64_t>(owner, LevelsAboveFirst,
                          [](DataStatistics& s, const std::uint64_t& n) { s.levelsBought += n; });
    OnRise<std::uint64_t>(
        owner, [] { return DataGame::Use ? DataGame::Use->moneyGangsters.ValMoneyGangsters() : 0; },
        [](DataStatistics& s, const std::uint64_t& n) { s.gangstersEarned += n; });
    // OnRise hands over positive differences only, so the cast from int cannot wrap.
    OnRise<int>(
        owner, [] { return DataGame::Use ? DataGame::Use->dailyReward_CurGetOn : 0; },
        [](DataStatistics& s, const int& n) { s.dailyRewardsClaimed += std::uint64_t(n); });
    // What the game record keeps no count of, as the subsystems count it.
    auto deed = [owner](std::uint64_t DataDeeds::*count, std::uint64_t DataStatistics::*statistic) {
        // The two member pointers pair a deed with its statistic, so a new deed needs one more
        // call below.
        OnRise<std::uint64_t>(
            owner, [count] { return DataDeeds::Use ? *DataDeeds::Use.*count : 0; },
            [statistic](DataStatistics& s, const std::uint64_t& n) { s.*statistic += n; });
    };
    deed(&DataDeeds::handOvers, &DataStatistics::handOvers);
    deed(&DataDeeds::advertsWatched, &DataStatistics::advertsWatched);
    deed(&DataDeeds::wheelSpins, &DataStatistics::wheelSpins);
    GameWorld().run(CountTime(), owner);
}

} // namespace StatisticsTracker
