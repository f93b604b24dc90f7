#pragma once
#include <cstdint>
#include <random>

#include "economy/BigInteger.h"

// A seeded generator with big-integer draws.
class RandomBigInteger {
public:
    RandomBigInteger() : engine_(std::random_device{}()) {}
    explicit RandomBigInteger(std::uint32_t seed) : engine_(seed) {}

    // A non-negative value below 2^bitLength; 0 when bitLength <= 0.
    BigInteger NextBigInteger(int bitLength);
    // A value in [min(start, end), max(start, end)); start when both are equal.
    BigInteger NextBigInteger(const BigInteger& start, const BigInteger& end);
    // value plus percentDelta percent of it (truncated), never lower than value.
    static BigInteger GetBIaddPercent(const BigInteger& value, int percentDelta);

private:
    std::mt19937 engine_;
};
