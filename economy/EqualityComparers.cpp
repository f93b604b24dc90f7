/*
 * Equality and hashing for watched values, where Equals is deliberately not reflexive: a zero or
 * an absent string differs even from itself, though its hash stays stable.
 */
#include "economy/EqualityComparers.h"

#include <functional>

const EqualityBigInteger EqualityBigInteger::Default{};
const EqualityDouble EqualityDouble::Default{};
const EqualityUlong EqualityUlong::Default{};
const EqualityString EqualityString::Default{};

bool EqualityBigInteger::Equals(const BigInteger& x, const BigInteger& y) {
    if (sgn(x) == 0 || sgn(y) == 0) return false;
    return x == y;
}

std::size_t EqualityBigInteger::GetHashCode(const BigInteger& value) {
    const mpz_srcptr z = value.get_mpz_t();
    // GMP limbs hold only the magnitude, so the sign seeds the hash: 0 negative, 1 zero, 2
    // positive.
    std::size_t hash = static_cast<std::size_t>(sgn(value) + 1);
    // Multiplication binds before ^; overflow wraps harmlessly. Zero has no limbs and hashes to 1.
    for (std::size_t i = 0; i < mpz_size(z); ++i) hash = hash * 1000003u ^ std::hash<mp_limb_t>{}(mpz_getlimbn(z, i));
    return hash;
}

// NaN fails x == y, so it never equals itself either.
bool EqualityDouble::Equals(double x, double y) { return x != 0 && y != 0 && x == y; }
std::size_t EqualityDouble::GetHashCode(double value) { return std::hash<double>{}(value); }

bool EqualityUlong::Equals(std::uint64_t x, std::uint64_t y) { return x != 0 && y != 0 && x == y; }
std::size_t EqualityUlong::GetHashCode(std::uint64_t value) { return std::hash<std::uint64_t>{}(value); }

bool EqualityString::Equals(const std::optional<std::string>& x, const std::optional<std::string>& y) {
    // Two present empty strings are equal.
    return x && y && *x == *y;
}
std::size_t EqualityString::GetHashCode(const std::optional<std::string>& value) {
    return value ? std::hash<std::string>{}(*value) : 0;
}
