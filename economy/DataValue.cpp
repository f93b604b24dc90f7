/*
 * Builds the suffix table of money texts and the lookup tables beside it. Setup makes the keys
 * first, because their number sizes the other tables, then goes through the rows once while the
 * magnitude grows by 1000. It resets each table, so running it again starts afresh.
 */
#include "economy/DataValue.h"

const std::vector<std::string> DataValue::alphabet = [] {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c) letters.emplace_back(1, c);
    return letters;
}();

void DataValue::Setup() {
    azList = {"",
              "txt_UI_money_thousand",
              "txt_UI_money_million",
              "txt_UI_money_billion",
              "txt_UI_money_trillion",
              "txt_UI_money_quadrillion"};
    for (const std::string& x : alphabet)
        for (const std::string& y : alphabet) azList.push_back(x + y);

    azBigInteger.clear();
    rowOfBitLength.assign(1, 0);
    hundredthOfRow.assign(azList.size(), BigInteger(0));
    letterRows.assign(azList.size(), LetterRow{});
    BigInteger magnitude = 1;
    BigInteger scaled;
    for (std::size_t row = 0; row < azList.size(); ++row) {
        azBigInteger.push_back({azList[row], magnitude});
        if (row >= 6) {
            const BigInteger& hundredth = hundredthOfRow[row] = magnitude / 100;
            // 2^shift / hundredth lies in (2^63, 2^64): a power of ten from 10^16 on is no power of two.
            const long shift = static_cast<long>(mpz_sizeinbase(hundredth.get_mpz_t(), 2)) + 63;
            scaled = 0;
            mpz_setbit(scaled.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
            // Truncated, so a number computed with this mantissa can fall short but not overshoot.
            mpz_tdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), hundredth.get_mpz_t());
            letterRows[row] = {BigIntegerToU64(scaled), shift, {azList[row][0], azList[row][1]}};
        }
        const std::size_t bits = mpz_sizeinbase(magnitude.get_mpz_t(), 2);
        // Bit lengths between two magnitudes inherit the lower row: 1000 has 10 bits, so lengths 2
        // to 9 stay at row 0 and 10 becomes row 1.
        rowOfBitLength.resize(bits + 1, rowOfBitLength.empty() ? 0 : rowOfBitLength.back());
        rowOfBitLength[bits] = static_cast<std::uint16_t>(row);
        magnitude *= 1000;
    }
}
