#pragma once
#include <cstddef>
#include <string>

#include "economy/DataValue.h"
#include "economy/DataValueUtils.h"

// The suffix row found by walking the table from row 0 to the first magnitude above the value:
// the reference that the digit-count lookup must match.
inline std::size_t RowByWalk(const DataValue& table, const BigInteger& value) {
    for (std::size_t row = 0; row < table.azBigInteger.size(); ++row)
        if (table.azBigInteger[row].value > value) return row == 0 ? 0 : row - 1;
    return table.azBigInteger.size() - 1;
}

// The text of a value as the rules spell it out: the row by the walk, then for the letter rows a
// full division by a hundredth of the row's magnitude and the quotient's decimal digits.
inline std::string TextByWalk(const DataValue& table, const BigInteger& value) {
    const std::size_t row = RowByWalk(table, value);
    if (row < 6) return DataValueUtils::TextInRow(value, row);
    thread_local BigInteger quotient;
    thread_local std::string digits;
    mpz_tdiv_q(quotient.get_mpz_t(), value.get_mpz_t(), table.hundredthOfRow[row].get_mpz_t());
    digits.resize(mpz_sizeinbase(quotient.get_mpz_t(), 10) + 2);
    mpz_get_str(digits.data(), 10, quotient.get_mpz_t());
    const std::size_t length = std::char_traits<char>::length(digits.data());
    const char last = digits[length - 1];
    const char tenth = digits[length - 2];
    std::string text;
    text.reserve(length + 13);
    text.append(digits.data(), length - 2);
    if (last != '0') {
        text += '.';
        text += tenth;
        text += last;
    } else if (tenth != '0') {
        text += '.';
        text += tenth;
    }
    text += "<size=70%>";
    text += table.azList[row];
    return text;
}
