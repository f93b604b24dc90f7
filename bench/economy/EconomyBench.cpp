// Money texts (digit-count row lookup beside the row walk), the income formula of a late zone, and
// one save and one load of a full game record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataLoading.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveFiles.h"
#include "economy/DataValue.h"
#include "economy/DataValueUtils.h"
#include "tests/economy/RowWalk.h"

namespace {

BigInteger NearPow10(long exponent) {
  BigInteger value;
  mpz_ui_pow_ui(value.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  return value * 123 / 100;  // a few digits below the next power
}

void SetUpTable() {
  if (DataValue::Use) return;
  DataValue::Use = std::make_unique<DataValue>();
  DataValue::Use->Setup();
  DataValueUtils::SetTranslator([](std::string_view) { return std::string("K"); });
}

void BM_BigIntToString(benchmark::State& state) {
  SetUpTable();
  const BigInteger value = NearPow10(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DataValueUtils::BigIntToString(value));
}
BENCHMARK(BM_BigIntToString)->Arg(5)->Arg(30)->Arg(300)->Arg(2000);

void BM_BigIntToStringRowWalk(benchmark::State& state) {
  SetUpTable();
  const BigInteger value = NearPow10(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(TextByWalk(*DataValue::Use, value));
}
BENCHMARK(BM_BigIntToStringRowWalk)->Arg(5)->Arg(30)->Arg(300)->Arg(2000);

// A throw-away data folder with a late game of region 5 loaded.
SavePlace LateGame(bool sync) {
  static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tt-bench-economy";
  std::filesystem::remove_all(folder);
  SavePlace place{folder, SystemDeviceTime, sync};
  LoadDataObjects(place);
  DataRegion::Use->iRegion = 5;
  DataRegion::Use->valueMulti = 10000;
  DataGame& game = *DataGame::Use;
  game.curMoney = NearPow10(180);
  game.WatchmanTimer(3600);
  game.dailyReward_moneyGetXMulti = 2.2f;
  game.moneyGangsters.ValMoneyGangsters(5000);
  game.shopMultiMoneyX5 = 5;
  game.multiGlobalProfitX3 = 81;
  game.trainingLessons.assign(10, true);
  game.roulette.listTimeToNewrotation = {100, 3600, 3600};
  for (auto& [z, zone] : game.zoneBuildingDict) {
    zone.onBildingZone = true;
    zone.levelZone = 1250;
    zone.OnNumFriends(1);
    zone.multiZoneCountMoneyToOneTimeX = 9;
    zone.coinAccrued = NearPow10(170);
    zone.pricesUpgrade = NearPow10(175);
  }
  return place;
}

void BM_ProductionLateZoneRegion5(benchmark::State& state) {
  LateGame(false);
  for (auto _ : state) benchmark::DoNotOptimize(DataConstants::GetProductionMoneyToThisLevelBilding(9, 5));
}
BENCHMARK(BM_ProductionLateZoneRegion5);

void BM_SaveFullGame(benchmark::State& state) {
  SavePlace place = LateGame(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(WriteGameRecord(place, DataGame::Use->MakeSave(place.clock())));
}
// Aggregates include the median of the repetitions.
BENCHMARK(BM_SaveFullGame)->ArgName("fsync")->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly();

void BM_LoadFullGame(benchmark::State& state) {
  SavePlace place = LateGame(false);
  WriteGameRecord(place, DataGame::Use->MakeSave(place.clock()));
  for (auto _ : state) benchmark::DoNotOptimize(ReadGameRecord(place));
}
BENCHMARK(BM_LoadFullGame)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
