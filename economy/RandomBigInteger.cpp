#include "economy/RandomBigInteger.h"

#include <vector>

BigInteger RandomBigInteger::NextBigInteger(int bitLength) {
    if (bitLength <= 0) return 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(bitLength / 8 + 1));
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(engine_));
    // Keep only the bits below bitLength; the top bit of the last byte is always cleared, so the
    // two's-complement value is never negative.
    bytes.back() &= static_cast<std::uint8_t>(255 >> (8 - bitLength % 8));
    BigInteger result;
    mpz_import(result.get_mpz_t(), bytes.size(), -1, 1, 0, 0, bytes.data());
    return result;
}

BigInteger RandomBigInteger::NextBigInteger(const BigInteger& start, const BigInteger& end) {
    if (start == end) return start;
    const BigInteger& low = start < end ? start : end;
    const BigInteger& high = start < end ? end : start;
    BigInteger span = high - low;
    // Bytes of span's little-endian two's-complement form (with a sign byte when its top bit is
    // set) and the significant bits of the most significant of them.
    std::size_t bits = mpz_sizeinbase(span.get_mpz_t(), 2);
    std::size_t byteCount = bits / 8 + 1;
    std::size_t topBits = bits - 8 * (byteCount - 1);
    int drawBits = static_cast<int>(8 * byteCount + topBits + 1);
    BigInteger draw = NextBigInteger(drawBits);
    BigInteger scaled = draw * span;
    mpz_fdiv_q_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(drawBits));
    return low + scaled;
}

BigInteger RandomBigInteger::GetBIaddPercent(const BigInteger& value, int percentDelta) {
    BigInteger step = value / 100 * percentDelta;
    return step > 0 ? BigInteger(value + step) : BigInteger(value - step);
}
