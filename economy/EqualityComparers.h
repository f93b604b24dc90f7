#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "economy/BigInteger.h"

// The equality that value watchers use to decide whether a watched value changed (registered
// with the framework's comparer registry for each type). A zero never equals anything, so a
// watched zero redraws at every check. Values are compared, not their hash codes: two values
// with the same hash would otherwise look unchanged.
struct EqualityBigInteger {
    static bool Equals(const BigInteger& x, const BigInteger& y);
    static std::size_t GetHashCode(const BigInteger& value);
    static const EqualityBigInteger Default;
};

struct EqualityDouble {
    static bool Equals(double x, double y);
    static std::size_t GetHashCode(double value);
    static const EqualityDouble Default;
};

struct EqualityUlong {
    static bool Equals(std::uint64_t x, std::uint64_t y);
    static std::size_t GetHashCode(std::uint64_t value);
    static const EqualityUlong Default;
};

// An absent string never equals anything.
struct EqualityString {
    static bool Equals(const std::optional<std::string>& x, const std::optional<std::string>& y);
    static std::size_t GetHashCode(const std::optional<std::string>& value);
    static const EqualityString Default;
};
