// Prints the economy's figures, one a line: money texts across every row and notation, the
// tables' prices, incomes and speeds along a zone's levels, the boss's gangsters, and the 64-bit
// conversions. Built for the desktop and for the browser, whose 32-bit longs and limbs must give
// the very same lines (tests/web/economy-figures-match compares them).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "economy/BigInteger.h"
#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "platform/localization/ShortestDecimal.h"

namespace {

// Each record is one line: a word naming the kind of figure, a space, then the values. The outputs
// are compared as text, so a change to the format or the order of the calls changes the result of
// the comparison.
void Line(const std::string& what, const std::string& value) { std::printf("%s %s\n", what.c_str(), value.c_str()); }

BigInteger Pow10(unsigned exponent) {
    BigInteger result;
    // GMP writes the exact power straight into the result, so no rounding enters even at 10^2060.
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// Gathers all the values first, then prints each once: 10 picked by hand, 5 for each of 2060
// powers and 3000 random ones, 13310 lines in all.
void MoneyTexts() {
    constexpr MoneyNotation notations[] = {MoneyNotation::Short, MoneyNotation::Scientific, MoneyNotation::Engineering};
    // The standard fixes this generator's sequence for a given seed, so every build draws the same
    // digits. The draws below use a plain remainder because the results of the library's
    // distributions may differ between implementations.
    std::mt19937_64 random(29);
    std::vector<BigInteger> values = {0, -1, -999, 1, 999, 1000, 1499, 1500, 1250000, 1350000};
    // Every row's edges and middles, up to past the last row.
    for (unsigned k = 1; k <= 2060; ++k) {
        const BigInteger p = Pow10(k);
        values.push_back(p);
        values.push_back(p - 1);
        // Multiplying before dividing keeps the integer result exact: for k = 1, 10 * 15 / 10 is
        // 15. The next value does the same: for k = 3, 1000 * 999999 / 1000 is 999999, all nines
        // just under the next power.
        values.push_back(p * 15 / 10);
        values.push_back(p * 999999 / 1000);
        values.push_back(-p);
    }
    // Random digits of random lengths: texts that land anywhere inside a row.
    for (int i = 0; i < 3000; ++i) {
        std::string digits(1 + random() % 2100, '0');
        for (char& d : digits) d = static_cast<char>('0' + random() % 10);
        // Set after the fill, so the number never begins with a zero and really has the length
        // drawn, 1 to 2100 digits.
        digits[0] = static_cast<char>('1' + random() % 9);
        values.emplace_back(digits);
    }
    for (const BigInteger& v : values) {
        // The first 24 characters, a minus sign included, are enough to recognise the value; the
        // longest ones run to about 2100 digits.
        std::string line = BigIntegerToText(v).substr(0, 24) + " " + std::to_string(DataValueUtils::RowOf(v));
        for (MoneyNotation n : notations) line += " " + DataValueUtils::MoneyText(v, n);
        Line("money", line);
    }
}

void ZoneTables() {
    for (int r = 0; r < DataConstants::regionCount; ++r) {
        Line("region-cost", std::to_string(r) + " " + BigIntegerToText(DataConstants::arrCostRegion[r].Price()));
        // Zones count from 1, while the inner array of pricesForZone counts from 0, hence the z -
        // 1 below.
        for (int z = 1; z <= DataConstants::zoneCount; ++z) {
            const std::string at = std::to_string(r) + " " + std::to_string(z) + " ";
            const ParamUpgZone params = DataConstants::GetParamsZone(z, r);
            Line("zone", at + BigIntegerToText(params.pricesUpgrade) + " " +
                             BigIntegerToText(params.countMoneyToOneTime) + " " +
                             ShortestDecimal(params.speedGetMoneyToOneSec) + " " +
                             BigIntegerToText(DataConstants::pricesForZone[r][z - 1].Price()) + " " +
                             BigIntegerToText(DataConstants::GetShopPriceAutoHarvest(z, r)));
            // Along the levels, with bonuses of every kind switched on one after the other.
            DataGame game;
            // A new game and region for every zone, so the bonuses switched on below don't carry
            // over to the next one.
            DataRegion region;
            region.iRegion = r;
            region.valueMulti = DataConstants::arrMultiToProfit[r];
            // A reference into the game's own record: changes made through it are seen by the
            // calls that take the game.
            ParamsZoneBuilding& zone = game.zoneBuildingDict[z];
            zone.onBildingZone = true;
            zone.pricesUpgrade = params.pricesUpgrade;
            for (int step = 0; step < 400; ++step) {
                // Prints at steps 0, 25 and so on to 375, 16 lines a zone. It comes before the
                // switches, so a bonus set at step 100 first shows in the line of step 125.
                if (step % 25 == 0) {
                    Line("level",
                         at + std::to_string(zone.levelZone) + " " + BigIntegerToText(zone.pricesUpgrade) + " " +
                             BigIntegerToText(DataConstants::GetProductionMoneyToThisLevelBilding(game, region, z, r)) +
                             " " + ShortestDecimal(DataConstants::GetSpeedProductionZone(game, z, r)) + " " +
                             std::to_string(
                                 DataConstants::GetBossGangstersZone(game, z, static_cast<int>(zone.levelZone))) +
                             " " + ShortestDecimal(DataConstants::GetBossGangstersOffer(game)));
                }
                if (step == 100) game.multiGlobalProfitX3 = 3;
                if (step == 150) game.moneyGangsters.ValMoneyGangsters(123456789);
                if (step == 200) zone.OnNumFriends(1);
                if (step == 250) zone.multiZoneCountMoneyToOneTimeX = 7;
                if (step == 300) zone.levelZone = 5'000'000'000; // past a 32-bit count
                if (step == 350) game.WatchmanTimer(100);
                // The next price is worked out from the zone's record as it stands, so it must
                // come before the level rises.
                zone.pricesUpgrade = DataConstants::GetPricesNextUpgradeBilding(zone);
                ++zone.levelZone;
            }
        }
    }
}

// The whole city's income, zones on the fastest speeds included (over 4.29 cycles a second, the
// most a 32-bit count of billionths holds).
void CityIncome() {
    for (int r = 0; r < DataConstants::regionCount; ++r) {
        // The two income calls below take no game or region, so the city is set up in the shared
        // objects, afresh for each region.
        DataGame::Use = std::make_unique<DataGame>();
        DataRegion::Use = std::make_unique<DataRegion>();
        DataRegion::Use->iRegion = r;
        DataRegion::Use->valueMulti = DataConstants::arrMultiToProfit[r];
        // Zones built earlier in the loop stay built: the line for 3 covers zones 1 to 3, at
        // levels 37, 74 and 111 and speeds 1, 8 and 27.
        for (int built = 1; built <= DataConstants::zoneCount; ++built) {
            ParamsZoneBuilding& zone = DataGame::Use->zoneBuildingDict[built];
            zone.onBildingZone = true;
            zone.levelZone = 37 * static_cast<std::uint64_t>(built);
            zone.multiZoneSpeedX = static_cast<float>(built * built * built);
            Line("city", std::to_string(r) + " " + std::to_string(built) + " " +
                             BigIntegerToText(DataValueUtils::IncomePerSecond()) + " " +
                             BigIntegerToText(DataValueUtils::GetProfitAllBuildingSumm(3600)));
        }
    }
    DataGame::Use.reset();
    DataRegion::Use.reset();
}

void Conversions() {
    // Both sides of the 32-bit, signed 64-bit and unsigned 64-bit limits, then a number with mixed
    // digits in both of its 32-bit halves.
    const std::uint64_t counts[] = {0,
                                    1,
                                    0xffffffffu,
                                    0x100000000u,
                                    0x7fffffffffffffffu,
                                    0x8000000000000000u,
                                    0xffffffffffffffffu,
                                    12345678901234567890u};
    for (std::uint64_t c : counts) {
        const BigInteger b = BigIntegerFromU64(c);
        Line("u64", std::to_string(c) + " " + BigIntegerToText(b) + " " + std::to_string(BigIntegerToU64(b)) + " " +
                        std::to_string(BigIntegerToU64(-b)));
    }
    // 10^30 is far beyond 64 bits (about 1.8 * 10^19), so these lines record what the conversion
    // gives for values that can't fit, of either sign.
    Line("u64-wide", std::to_string(BigIntegerToU64(Pow10(30))) + " " + std::to_string(BigIntegerToU64(-Pow10(30))));
    // Fractions of both signs, a whole number below 2^64, 2^64 itself, and magnitudes far past any
    // 64-bit integer.
    for (double d : {0.0, 1.5, -2.75, 1e18, 1.8446744073709552e19, 1e300, -1e300})
        Line("double", ShortestDecimal(d) + " " + BigIntegerToText(BigIntegerFromDouble(d)) + " " +
                           ShortestDecimal(BigIntegerToDouble(BigIntegerFromDouble(d))));
}

} // namespace

int main() {
    // Set before MoneyTexts runs, so its texts are made with these fixed suffixes and need no
    // language files.
    DataValueUtils::SetTranslator([](std::string_view key) {
        if (key == "txt_UI_money_thousand") return std::string("K");
        if (key == "txt_UI_money_million") return std::string("M");
        if (key == "txt_UI_money_billion") return std::string("B");
        if (key == "txt_UI_money_trillion") return std::string("T");
        if (key == "txt_UI_money_quadrillion") return std::string("Q");
        return std::string();
    });
    MoneyTexts();
    ZoneTables();
    CityIncome();
    Conversions();
    return 0;
}
