#include "economy/MoneyGangsters.h"

#include <cmath>

std::uint64_t MoneyGangsters::RoundToSingle(std::uint64_t value) {
    float single = static_cast<float>(static_cast<double>(value));
    // Counts near 2^64 round up to 2^64, which no 64-bit count holds: keep the largest float below.
    constexpr float twoTo64 = 18446744073709551616.0f;
    if (single >= twoTo64) single = std::nextafter(twoTo64, 0.0f);
    return static_cast<std::uint64_t>(single);
}

void MoneyGangsters::ValMoneyGangsters(std::uint64_t value) { valMoneyGangsters = RoundToSingle(value); }

void MoneyGangsters::TempMoneyGangstersBossWork(std::uint64_t value) {
    tempMoneyGangstersBossWork = RoundToSingle(value);
}
