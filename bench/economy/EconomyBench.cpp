// Money texts (digit-count row lookup beside the row walk), the income formula of a late zone, and
// one save and one load of a full game record.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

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
    return value * 123 / 100; // a few digits below the next power
}

void SetUpTable() {
    if (DataValue::Use) return;
    DataValue::Use = std::make_unique<DataValue>();
    DataValue::Use->Setup();
    DataValueUtils::SetTranslator(
        [](std::string_view key) { return std::string(key == "txt_UI_money_decimalMark" ? "." : "K"); });
}

// The money values of a magnitude: 10^exponent itself and 1.23 × 10^exponent sit on a whole
// hundredth of their row (the first is the row's magnitude, settled by the row; the second by the
// exact check); 1.2345 × 10^exponent lies between two.
enum class MoneyCase { Power, OnHundredth, Between };

BigInteger MoneyValue(long exponent, MoneyCase kind) {
    BigInteger power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    if (kind == MoneyCase::Power) return power;
    const BigInteger onHundredth = power * 123 / 100;
    return kind == MoneyCase::OnHundredth ? onHundredth : onHundredth * 10037 / 10000;
}

// The money text of one value three ways, interleaved in one run so that the machine's load falls
// on all alike: over a reused string (as the texts on screen are written), as a new string
// (BigIntToString), and by the rules' row walk and full division. ns a text, and the walk's time
// over each (target at 10^300 itself: at least 10; the other values of 10^300 beside it).
void BM_MoneyText(benchmark::State& state) {
    SetUpTable();
    const auto kind = static_cast<MoneyCase>(state.range(1));
    const BigInteger value = MoneyValue(state.range(0), kind);
    constexpr int batch = 256;
    using Clock = std::chrono::steady_clock;
    Clock::duration into{}, fresh{}, walk{};
    std::string text;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) {
            DataValueUtils::WriteMoneyText(value, text);
            benchmark::DoNotOptimize(text.data());
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(DataValueUtils::BigIntToString(value));
        const auto t2 = Clock::now();
        for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(TextByWalk(*DataValue::Use, value));
        const auto t3 = Clock::now();
        into += t1 - t0;
        fresh += t2 - t1;
        walk += t3 - t2;
    }
    if (text != DataValueUtils::BigIntToString(value) || text != TextByWalk(*DataValue::Use, value))
        state.SkipWithError("the texts differ");
    const double texts = static_cast<double>(state.iterations()) * batch;
    const auto ns = [texts](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count() / texts; };
    state.counters["into_ns"] = ns(into);
    state.counters["string_ns"] = ns(fresh);
    state.counters["walk_ns"] = ns(walk);
    state.counters["walk_over_into"] = ns(walk) / ns(into);
    state.counters["walk_over_string"] = ns(walk) / ns(fresh);
    const bool target = state.range(0) == 300 && kind == MoneyCase::Power;
    state.SetLabel(text + (target ? "  target: walk_over_into and walk_over_string at least 10" : ""));
}
BENCHMARK(BM_MoneyText)
    ->ArgNames({"e", "case"})
    ->ArgsProduct({{5, 30, 300, 2000}, {0, 1, 2}})
    ->Repetitions(5)
    ->ReportAggregatesOnly();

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

// The late zone's formula as plain arithmetic, for the GMP floor and for break_infinity.js
// (versus-break-infinity/run): the cycle's income times the small factors, each percentage added
// on the hundredths, then the hundredth times the last factors.
struct ProductionInputs {
    BigInteger income;
    std::vector<long> factors;
    std::vector<long> percents;
    std::vector<long> lastFactors;
};

ProductionInputs LateZoneInputs() {
    const DataGame& game = *DataGame::Use;
    const ParamsZoneBuilding& zone = game.zoneBuildingDict.at(9);
    const auto percent = [](float p) { return static_cast<long>(std::trunc(p)); };
    return {DataConstants::ParamsZone(9, 5).countMoneyToOneTime,
            {game.WatchmanTimer() != 0 ? 2 : 1, game.multiGlobalProfitX3, static_cast<long>(zone.levelZone),
             zone.multiZoneCountMoneyToOneTimeX},
            {percent(game.dailyReward_moneyGetXMulti * 100.0f - 100.0f),
             percent(game.moneyGangsters.powerMoneyGangsters * 100.0f),
             percent(DataConstants::constFriendsPower * static_cast<float>(zone.OnNumFriends()) * 100.0f)},
            {game.coefficient_ratio100, game.shopMultiMoneyX5, DataRegion::Use->valueMulti}};
}

// "1.23456789012345e140": what break_infinity.js holds of a value.
std::string Scientific(const BigInteger& value) {
    mpf_class real(value, 128);
    mp_exp_t exponent;
    std::string digits = real.get_str(exponent, 10, 15);
    return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent - 1);
}

std::string Json(const std::vector<long>& numbers) {
    std::string text;
    for (long n : numbers) {
        text += text.empty() ? '[' : ',';
        text += std::to_string(n);
    }
    return text + "]";
}

void BM_ProductionLateZoneRegion5(benchmark::State& state) {
    LateGame(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 9, 5));
    // The inputs and the result, for the comparison with break_infinity.js.
    const ProductionInputs in = LateZoneInputs();
    state.SetLabel(
        R"({"income":")" + Scientific(in.income) + R"(","factors":)" + Json(in.factors) + R"(,"percents":)" +
        Json(in.percents) + R"(,"lastFactors":)" + Json(in.lastFactors) + R"(,"result":")" +
        Scientific(DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 9, 5)) +
        R"("})");
}
BENCHMARK(BM_ProductionLateZoneRegion5)->Repetitions(9)->ReportAggregatesOnly();

// The least GMP can do for the same formula: the same operations on values allocated beforehand,
// every run of factors multiplied together first, and no result handed out.
void BM_ProductionGmpFloor(benchmark::State& state) {
    LateGame(false);
    const ProductionInputs in = LateZoneInputs();
    long factor = 1, lastFactor = 1;
    for (long f : in.factors) factor *= f;
    for (long f : in.lastFactors) lastFactor *= f;
    BigInteger v, step;
    mpz_realloc2(v.get_mpz_t(), 2 * mpz_sizeinbase(in.income.get_mpz_t(), 2));
    mpz_realloc2(step.get_mpz_t(), 2 * mpz_sizeinbase(in.income.get_mpz_t(), 2));
    for (auto _ : state) {
        mpz_mul_si(v.get_mpz_t(), in.income.get_mpz_t(), factor);
        for (long p : in.percents) {
            mpz_tdiv_q_ui(step.get_mpz_t(), v.get_mpz_t(), 100);
            mpz_addmul_ui(v.get_mpz_t(), step.get_mpz_t(), static_cast<unsigned long>(p));
        }
        mpz_tdiv_q_ui(step.get_mpz_t(), v.get_mpz_t(), 100);
        mpz_mul_si(step.get_mpz_t(), step.get_mpz_t(), lastFactor);
        benchmark::DoNotOptimize(step.get_mpz_t()->_mp_d);
        benchmark::ClobberMemory();
    }
    if (step != DataConstants::GetProductionMoneyToThisLevelBilding(*DataGame::Use, *DataRegion::Use, 9, 5))
        state.SkipWithError("not the formula's result");
}
BENCHMARK(BM_ProductionGmpFloor)->Repetitions(9)->ReportAggregatesOnly();

void BM_SaveFullGame(benchmark::State& state) {
    SavePlace place = LateGame(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(WriteGameRecord(place, DataGame::Use->MakeSave(place.clock())));
    if (state.range(0) == 0) state.SetLabel("target: at most 80 us CPU");
}
// Aggregates include the median of the repetitions.
BENCHMARK(BM_SaveFullGame)->ArgName("fsync")->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly();

void BM_LoadFullGame(benchmark::State& state) {
    SavePlace place = LateGame(false);
    WriteGameRecord(place, DataGame::Use->MakeSave(place.clock()));
    for (auto _ : state) benchmark::DoNotOptimize(ReadGameRecord(place));
}
BENCHMARK(BM_LoadFullGame)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
