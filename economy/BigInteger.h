#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

// The game's money type: exact, arbitrary-precision, signed.
using BigInteger = mpz_class;

// Standard decimal text, with a leading '-' when negative.
std::string BigIntegerToText(const BigInteger& value);

// Parses exactly an optional '-' followed by one or more decimal digits; anything else is no value.
std::optional<BigInteger> BigIntegerFromText(std::string_view text);

// Truncates toward zero; NaN and infinities give 0 (GMP would trap on them).
BigInteger BigIntegerFromDouble(double value);

// Truncates toward zero.
double BigIntegerToDouble(const BigInteger& value);

BigInteger BigIntegerFromU64(std::uint64_t value);

// The low 64 bits, as a two's-complement conversion to an unsigned 64-bit count does.
std::uint64_t BigIntegerToU64(const BigInteger& value);

// sum += value × factor, for any 64-bit factor (GMP's own call takes an unsigned long).
void AddProductU64(BigInteger& sum, const BigInteger& value, std::uint64_t factor);
