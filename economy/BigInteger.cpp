#include "economy/BigInteger.h"

#include <cmath>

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

BigInteger BigIntegerFromU64(std::uint64_t value) { return BigInteger(static_cast<unsigned long>(value)); }

std::uint64_t BigIntegerToU64(const BigInteger& value) {
    std::uint64_t low = mpz_get_ui(value.get_mpz_t());
    return sgn(value) < 0 ? ~low + 1 : low;
}
