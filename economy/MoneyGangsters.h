#pragma once
#include <cstdint>

// The gangsters: a count that raises all income, and the power of each one.
struct MoneyGangsters {
    explicit MoneyGangsters(float power = 0.02f) : powerMoneyGangsters(power) {}

    float powerMoneyGangsters;

    // Both counts are stored rounded to single precision (exact up to 16 777 216).
    std::uint64_t ValMoneyGangsters() const { return valMoneyGangsters; }
    void ValMoneyGangsters(std::uint64_t value);
    // Gangsters still owed from a hand-over of buildings to the boss.
    std::uint64_t TempMoneyGangstersBossWork() const { return tempMoneyGangstersBossWork; }
    void TempMoneyGangstersBossWork(std::uint64_t value);

    // A count as the property setters store it.
    static std::uint64_t RoundToSingle(std::uint64_t value);

    bool operator==(const MoneyGangsters&) const = default;

private:
    std::uint64_t valMoneyGangsters = 0;
    std::uint64_t tempMoneyGangstersBossWork = 0;
};
