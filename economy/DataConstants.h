#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "economy/BigInteger.h"

struct DataGame;
struct DataRegion;
struct ParamsZoneBuilding;

// A price written as basePrice × 1000^x1000 (x1000 ≤ 0 keeps the base).
struct StructPriceBigInteger {
    BigInteger basePrice;
    int x1000 = 0;

    BigInteger Price() const;
};

// One zone's economy in one region at level 1, before any bonus.
struct ParamUpgZone {
    BigInteger pricesUpgrade;        // price of the first level-up
    BigInteger countMoneyToOneTime;  // income of one production cycle
    float speedGetMoneyToOneSec = 0; // production cycles per second
};

// Every price, income and production speed of the game. Regions are 0 to 5 (DataRegion::iRegion),
// zones 1 to 9. The formulas read the game and region records they are given and change nothing.
struct DataConstants {
    static constexpr int regionCount = 6;
    static constexpr int zoneCount = 9;

    static constexpr float timerToNextDailyReward = 72000;
    static constexpr float timerFBsharing = 259200;
    static constexpr int segmentUpgradeNumerMax = 25;
    static constexpr float constGangsterPower = 0.02f;
    static constexpr float constFriendsPower = 1.0f;
    static constexpr int constFriendsMaxNum = 1;
    static constexpr float constLeftSpeedProduction = 3e-18f;
    static constexpr float constRightSpeedProduction = 10.03f;
    static constexpr std::array<int, regionCount> arrMultiToProfit = {1, 30, 100, 1000, 5000, 10000};
    // Far beyond any amount of money the game reaches (its largest prices have a few hundred
    // digits); a save holding a longer amount is damaged.
    static constexpr std::size_t maxMoneyDigits = 100000;
    // The tutorial's lessons, one flag each in DataGame::trainingLessons.
    static constexpr std::size_t lessonCount = 10;

    static const std::map<int, float> constBossGungster;
    static const std::array<std::array<StructPriceBigInteger, zoneCount>, regionCount> pricesForZone;
    static const std::array<StructPriceBigInteger, regionCount> listCountMoneyToOneTime1Bilding;
    static const std::array<StructPriceBigInteger, regionCount> arrCostRegion;

    // A fresh record per call; zones outside 1–9 or regions outside 0–5 get zeros and speed 0.
    static ParamUpgZone GetParamsZone(int indexZone, int indexRegion);
    static BigInteger GetShopPriceAutoHarvest(int indexZone, int indexRegion);
    // The upgrade price after the next level-up, from the zone's own record: its last price and a
    // tenth more, truncated, and at least 1 more.
    static BigInteger GetPricesNextUpgradeBilding(const ParamsZoneBuilding& zone);
    // Effective cycles per second, clamped to [3e-18, 10.03], in single precision.
    static float GetSpeedProductionZone(const DataGame& game, int indexZone, int indexRegion);
    // Income of one cycle at the zone's current level with every bonus.
    static BigInteger GetProductionMoneyToThisLevelBilding(const DataGame& game, const DataRegion& region,
                                                           int indexZone, int indexRegion);

    // Gangsters the boss pays for one building handed over: its zone's factor × its level × the
    // daily reward's gangster multiplier, in single precision, truncated. Zones without a factor pay 0.
    static std::uint64_t GetBossGangstersZone(const DataGame& game, int indexZone, int levelZone);
    // The boss's offer: factor × level summed over every bought zone, times the same multiplier,
    // in single precision. Paid building by building, each share truncated, so the total paid may
    // fall short of it by less than one gangster per building.
    static float GetBossGangstersOffer(const DataGame& game);

    // The same numbers as GetParamsZone, without the copy (the hot path of harvests).
    static const ParamUpgZone& ParamsZone(int indexZone, int indexRegion);
};
