/*
 * Holds the fixed price tables and turns them, together with the game and region records, into
 * speeds, incomes, upgrade prices and the boss's gangsters. The level 1 numbers of every zone and
 * region are computed once, on first use, and the formulas then look them up through ParamsZone.
 * Income takes one of two routes: floating point when the base is below 100, big integers
 * otherwise. The routes round differently, the first up at the end and the second down at each
 * division.
 */
#include "economy/DataConstants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "economy/DataGame.h"
#include "economy/DataRegion.h"

namespace {

StructPriceBigInteger P(const char* base, int k) { return {BigInteger(base), k}; }

struct ZoneConstant {
    // Cycles per second: 0.5 is one cycle in 2 seconds, 0.0011111111 one in 900.
    float speed;
    // Multiplied by a power of 1000 taken from pricesForZone, so one small number serves all
    // regions.
    int incomeBase;
    int upgradeDivisor;
};

// Zone 1's income comes from listCountMoneyToOneTime1Bilding; its divisor applies from region 2 on.
constexpr std::array<ZoneConstant, 9> zoneConstants = {{
    {0.5f, 0, 5},
    {0.1f, 30, 10},
    {0.033333335f, 1500, 3},
    {0.016666668f, 5, 5},
    {0.0055555557f, 200, 50},
    {0.0027777778f, 30, 100},
    {0.0018518518f, 12, 250},
    {0.0013888889f, 163, 400},
    {0.0011111111f, 243, 600},
}};

// The exponent parameter is unsigned, so a negative k is raised to 0 first; otherwise it would
// wrap to an enormous power.
BigInteger Pow1000(int k) {
    BigInteger result;
    mpz_ui_pow_ui(result.get_mpz_t(), 1000, k > 0 ? k : 0);
    return result;
}

// v × every factor; factors are multiplied together in 64 bits while their product fits, so a
// run of small factors costs one pass over v.
void MultiplyBy(BigInteger& v, std::initializer_list<long> factors) {
    long product = 1;
    for (long factor : factors) {
        long next;
        // On overflow the product gathered so far goes into v and gathering restarts at the
        // current factor, so none is lost or used twice. Factors 2, 3 and 100 fit together and
        // cost a single multiplication by 600.
        if (__builtin_mul_overflow(product, factor, &next)) {
            mpz_mul_si(v.get_mpz_t(), v.get_mpz_t(), product);
            next = factor;
        }
        product = next;
    }
    mpz_mul_si(v.get_mpz_t(), v.get_mpz_t(), product);
}

// Zones count from 1 and regions from 0, which is why the tables are indexed with z - 1 but with r
// as it is.
bool ValidZone(int z) { return z >= 1 && z <= DataConstants::zoneCount; }
bool ValidRegion(int r) { return r >= 0 && r < DataConstants::regionCount; }

// Expects a valid zone and region, since it indexes the tables unchecked. For zone 2 in region 2
// the income is 30 × 1000^0 = 30, and the first upgrade costs 188 × 1000^2 / 10 = 18,800,000.
ParamUpgZone ComputeParamsZone(int z, int r) {
    ParamUpgZone params;
    const auto& ownIncome = DataConstants::listCountMoneyToOneTime1Bilding[r];
    if (z == 1) {
        params.countMoneyToOneTime = ownIncome.Price();
        params.speedGetMoneyToOneSec = zoneConstants[0].speed;
        params.pricesUpgrade = r < 2 ? BigInteger(1) : BigInteger(ownIncome.Price() / 5);
        return params;
    }
    const ZoneConstant& zc = zoneConstants[z - 1];
    // From region 2 on, the income's exponent comes from the region before, while the upgrade
    // price below uses the region's own row. Zone 4 in region 3 thus earns 5 × 1000^4, from the
    // exponent of 277 in row 2.
    int rBack = r < 2 ? r : r - 1;
    params.countMoneyToOneTime = zc.incomeBase * Pow1000(DataConstants::pricesForZone[rBack][z - 1].x1000);
    params.speedGetMoneyToOneSec = zc.speed;
    params.pricesUpgrade = DataConstants::pricesForZone[r][z - 1].Price() / zc.upgradeDivisor;
    return params;
}

using ParamsTable = std::array<std::array<ParamUpgZone, 9>, 6>;

const ParamsTable& ParamsZoneTable() {
    // Built at the first call, and only once even when several threads arrive together; later
    // calls just return the reference.
    static const ParamsTable table = [] {
        ParamsTable t;
        for (int r = 0; r < 6; ++r)
            for (int z = 1; z <= 9; ++z) t[r][z - 1] = ComputeParamsZone(z, r);
        return t;
    }();
    return table;
}

} // namespace

BigInteger StructPriceBigInteger::Price() const { return basePrice * Pow1000(x1000); }

const std::map<int, float> DataConstants::constBossGungster = {{1, 0.1f}, {2, 0.2f}, {3, 0.4f}, {4, 0.6f}, {5, 0.8f},
                                                               {6, 1.0f}, {7, 1.2f}, {8, 1.4f}, {9, 1.6f}, {10, 1.8f}};

// Must stay above the two tables that follow: they read it while being initialised, and statics in
// one source file are initialised in the order they are defined.
const std::array<std::array<StructPriceBigInteger, 9>, 6> DataConstants::pricesForZone = {{
    {P("0", 0), P("30", 0), P("800", 0), P("250", 1), P("200", 2), P("50", 3), P("300", 4), P("732", 5), P("999", 6)},
    {P("0", 0), P("30", 0), P("800", 0), P("250", 1), P("200", 2), P("50", 3), P("300", 4), P("732", 5), P("999", 6)},
    {P("0", 0), P("188", 2), P("351", 3), P("277", 4), P("598", 5), P("85", 6), P("587", 7), P("467", 8), P("809", 9)},
    {P("0", 0), P("906", 3), P("413", 6), P("26", 9), P("70", 12), P("885", 15), P("302", 18), P("662", 21),
     P("773", 24)},
    {P("0", 0), P("989", 5), P("443", 10), P("128", 15), P("502", 20), P("130", 25), P("853", 30), P("991", 35),
     P("417", 40)},
    {P("0", 0), P("627", 20), P("576", 25), P("264", 30), P("757", 35), P("879", 40), P("478", 45), P("882", 50),
     P("79", 55)},
}};

// From region 3 on, zone 1's income follows the exponent of zone 2's price.
const std::array<StructPriceBigInteger, 6> DataConstants::listCountMoneyToOneTime1Bilding = {{
    P("1", 0),
    P("1", 0),
    P("1500", 0),
    P("5", pricesForZone[3][1].x1000 - 1),
    P("200", pricesForZone[4][1].x1000 - 2),
    P("30", pricesForZone[5][1].x1000 - 3),
}};

// From region 2 on, the cost builds on zone 9's price in the region before. Region 2 costs 999 ×
// 1000^6 × 14 as base, times 1000^2, which is 13986 × 1000^8.
const std::array<StructPriceBigInteger, 6> DataConstants::arrCostRegion = {{
    P("0", 0),
    P("1000000000", 1),
    {pricesForZone[1][8].Price() * 14, 2},
    {pricesForZone[2][8].Price() * 17, 2},
    {pricesForZone[3][8].Price() * 23, 2},
    {pricesForZone[4][8].Price() * 34, 2},
}};

const ParamUpgZone& DataConstants::ParamsZone(int indexZone, int indexRegion) {
    // Static, like the table, so the returned reference outlives the call.
    static const ParamUpgZone none;
    if (!ValidZone(indexZone) || !ValidRegion(indexRegion)) return none;
    return ParamsZoneTable()[indexRegion][indexZone - 1];
}

ParamUpgZone DataConstants::GetParamsZone(int indexZone, int indexRegion) { return ParamsZone(indexZone, indexRegion); }

BigInteger DataConstants::GetShopPriceAutoHarvest(int indexZone, int indexRegion) {
    if (!ValidZone(indexZone) || !ValidRegion(indexRegion)) return 0;
    // Region 0 has its own prices for zones 1 to 3; its other zones cost what pricesForZone lists.
    if (indexRegion == 0) {
        switch (indexZone) {
        case 1: return 1000;
        case 2: return 12000;
        case 3: return 100000;
        default: return pricesForZone[0][indexZone - 1].Price();
        }
    }
    // Zone 1 is listed at 0 in every region, which would make its automatic harvest free, so it
    // takes zone 2's price: in region 3, 906 × 1000^3.
    int priceZone = indexZone == 1 ? 2 : indexZone;
    return pricesForZone[indexRegion][priceZone - 1].Price();
}

BigInteger DataConstants::GetPricesNextUpgradeBilding(const ParamsZoneBuilding& zone) {
    const BigInteger& price = zone.pricesUpgrade;
    // A price of 25 has a tenth of 2 and becomes 27. A price of 1 has a tenth of 0, and without
    // the minimum of 1 it would never rise.
    BigInteger tenth = price / 10;
    return price + (tenth < 1 ? BigInteger(1) : tenth);
}

std::uint64_t DataConstants::GetBossGangstersZone(const DataGame& game, int indexZone, int levelZone) {
    auto factor = constBossGungster.find(indexZone);
    if (factor == constBossGungster.end()) return 0;
    // The daily reward's gangster multiplier is shown to the player on the track ("x1.3"), so the
    // boss pays it.
    float gangsters = factor->second * static_cast<float>(levelZone) * game.dailyReward_gangsterGetXMulti;
    // Converting a negative float to an unsigned integer is undefined, so anything not above 0
    // pays 0. Zone 3 at level 12 with multiplier 1 gives 4.8 and pays 4.
    return gangsters > 0 ? static_cast<std::uint64_t>(gangsters) : 0;
}

float DataConstants::GetBossGangstersOffer(const DataGame& game) {
    float sum = 0;
    for (const auto& [zone, params] : game.zoneBuildingDict) {
        auto factor = constBossGungster.find(zone);
        if (params.onBildingZone && factor != constBossGungster.end())
            sum += factor->second * static_cast<float>(params.levelZone);
    }
    // The sum stays fractional and is multiplied once at the end: the 4.8 that is paid as 4 counts
    // here as 4.8.
    return sum * game.dailyReward_gangsterGetXMulti;
}

float DataConstants::GetSpeedProductionZone(const DataGame& game, int indexZone, int indexRegion) {
    // Throws if the record has no such zone; DataGame::Setup creates zones 1 to 9.
    const ParamsZoneBuilding& zone = game.zoneBuildingDict.at(indexZone);
    float speed = ParamsZone(indexZone, indexRegion).speedGetMoneyToOneSec *
                  static_cast<float>(game.multiGlobalMafiosoSpeedX2) * zone.multiZoneSpeedX;
    // The lower bound keeps the result above 0 even where ParamsZone gives speed 0. Zone 1 with
    // both multipliers at 2 runs 0.5 × 2 × 2 = 2 cycles per second.
    return std::clamp(speed, constLeftSpeedProduction, constRightSpeedProduction);
}

BigInteger DataConstants::GetProductionMoneyToThisLevelBilding(const DataGame& game, const DataRegion& region,
                                                               int indexZone, int indexRegion) {
    const ParamsZoneBuilding& zone = game.zoneBuildingDict.at(indexZone);
    const BigInteger& c = ParamsZone(indexZone, indexRegion).countMoneyToOneTime;
    const int watchman = game.WatchmanTimer() != 0 ? 2 : 1;
    const float xMulti = game.dailyReward_moneyGetXMulti;
    const std::uint64_t gangsters = game.moneyGangsters.ValMoneyGangsters();
    const float power = game.moneyGangsters.powerMoneyGangsters;
    const int friends = zone.OnNumFriends();
    const int valueMulti = region.valueMulti;

    if (c < 100) {
        // Small amounts stay in single precision: no big-integer work for the first zones.
        float base = static_cast<float>(BigIntegerToDouble(c));
        base = base * static_cast<float>(watchman);
        base = base * static_cast<float>(game.multiGlobalProfitX3);
        base = base * static_cast<float>(zone.levelZone);
        base = base * static_cast<float>(zone.multiZoneCountMoneyToOneTimeX);
        float v = xMulti * base;
        // The gangsters add at least 1 to v: with v at 1, ten gangsters and a power of 0.02, the
        // share of 0.2 is lifted to 1 and v becomes 2.
        if (gangsters != 0) v = v + std::max(v * static_cast<float>(gangsters) * power, 1.0f);
        if (friends >= 1) v = v + v * static_cast<float>(friends) * constFriendsPower;
        // The hundredth goes last and in double precision: 0.3f × 100 is a little above 30, and its
        // ceiling would pay 31 where 30 is due. Whole products of v stay exact this way.
        const double result = static_cast<double>(v) * game.coefficient_ratio100 * game.shopMultiMoneyX5 *
                              static_cast<double>(valueMulti) / 100.0;
        return BigIntegerFromDouble(std::ceil(result));
    }

    // The formula runs for every zone at every harvest; late in the game, making and freeing its
    // temporaries took a third of its time. They are this thread's scratch values instead.
    thread_local BigInteger v, step;
    // The scratch values still hold the previous call's numbers, so v has to be loaded before
    // anything multiplies it.
    mpz_set(v.get_mpz_t(), c.get_mpz_t());
    // A level beyond the range of long would change its value in the cast below, so it is
    // multiplied in as a big integer instead.
    if (zone.levelZone > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) {
        v *= BigIntegerFromU64(zone.levelZone);
        MultiplyBy(v, {watchman, game.multiGlobalProfitX3, zone.multiZoneCountMoneyToOneTimeX});
    } else {
        MultiplyBy(v, {watchman, game.multiGlobalProfitX3, static_cast<long>(zone.levelZone),
                       zone.multiZoneCountMoneyToOneTimeX});
    }
    // Adds a whole percentage of v to v, dividing before multiplying: with v at 1550 and 50
    // percent, step is 15 × 50 = 750 and v becomes 2300. Successive calls compound, as each starts
    // from the v the last one left.
    auto addPercent = [](float percent) {
        mpz_tdiv_q_ui(step.get_mpz_t(), v.get_mpz_t(), 100);
        // Saturate rather than overflow on a percentage far beyond any the game hands out (within
        // a 32-bit long where that is GMP's).
        constexpr float limit = sizeof(long) >= 8 ? 1e18f : 1e9f;
        mpz_mul_si(step.get_mpz_t(), step.get_mpz_t(),
                   static_cast<long>(std::clamp(std::trunc(percent), -limit, limit)));
        mpz_add(v.get_mpz_t(), v.get_mpz_t(), step.get_mpz_t());
    };
    // Turns the multiplier into the part above 1, so 1.5 adds 50 percent.
    if (xMulti > 1) addPercent(xMulti * 100.0f - 100.0f);
    if (gangsters != 0) addPercent(power * 100.0f);
    if (friends >= 1) addPercent(constFriendsPower * static_cast<float>(friends) * 100.0f);
    // Takes out the hundred that coefficient_ratio100 carries. With that at 100 and the other
    // factors at 1, a v of 2350 pays 23 × 100 = 2300.
    mpz_tdiv_q_ui(step.get_mpz_t(), v.get_mpz_t(), 100);
    MultiplyBy(step, {game.coefficient_ratio100, game.shopMultiMoneyX5, valueMulti});
    // Copied to the caller, because a thread_local is not moved from on return; the scratch keeps
    // its memory for the next call.
    return step;
}
