#include "economy/BigInteger.h"

#include <cmath>
#include <limits>

std::string BigIntegerToText(const BigInteger& value) {
    // Straight into the string (GMP's own get_str makes a copy): saves write a few dozen of these.
    std::string text(mpz_sizeinbase(value.get_mpz_t(), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value.get_mpz_t());
    text.resize(std::char_traits<char>::length(text.data()));
    return text;
}

std::optional<BigInteger> BigIntegerFromText(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    BigInteger result;
    // mpz_set_str would skip blanks inside the text; the check above keeps the format strict.
    mpz_set_str(result.get_mpz_t(), std::string(text).c_str(), 10);
    return result;
}

BigInteger BigIntegerFromDouble(double value) {
    if (!std::isfinite(value)) return 0;
    return BigInteger(value);
}

double BigIntegerToDouble(const BigInteger& value) { return value.get_d(); }

// GMP's unsigned long is 32 bits on wasm32 and 32-bit Android: there a 64-bit count passes in two
// halves. Where it holds 64 bits the count goes in one call, as it always has on the desktop.
constexpr bool kLongHolds64 = sizeof(unsigned long) >= sizeof(std::uint64_t);

BigInteger BigIntegerFromU64(std::uint64_t value) {
    if constexpr (kLongHolds64) {
        return BigInteger(static_cast<unsigned long>(value));
    } else {
        BigInteger result(static_cast<unsigned long>(value >> 32));
        mpz_mul_2exp(result.get_mpz_t(), result.get_mpz_t(), 32);
        mpz_add_ui(result.get_mpz_t(), result.get_mpz_t(), static_cast<unsigned long>(value & 0xffffffffu));
        return result;
    }
}

std::uint64_t BigIntegerToU64(const BigInteger& value) {
    std::uint64_t low;
    if constexpr (kLongHolds64) {
        low = mpz_get_ui(value.get_mpz_t());
    } else {
        // mpz_getlimbn reads the magnitude, whatever the width of a limb.
        low = 0;
        for (int bit = 0, limb = 0; bit < 64; bit += GMP_NUMB_BITS, ++limb)
            low |= static_cast<std::uint64_t>(mpz_getlimbn(value.get_mpz_t(), limb)) << bit;
    }
    return sgn(value) < 0 ? ~low + 1 : low;
}

void AddProductU64(BigInteger& sum, const BigInteger& value, std::uint64_t factor) {
    if (kLongHolds64 || factor <= std::numeric_limits<unsigned long>::max())
        mpz_addmul_ui(sum.get_mpz_t(), value.get_mpz_t(), static_cast<unsigned long>(factor));
    else
        mpz_addmul(sum.get_mpz_t(), value.get_mpz_t(), BigIntegerFromU64(factor).get_mpz_t());
}
