#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/BigInteger.h"
#include "platform/session/SessionAccess.h"

// One row of the suffix table: the key shown after the number and the row's magnitude.
struct AZ {
    std::string key;
    BigInteger value;
};

// The suffix table of money texts: 682 rows, row i of magnitude 1000^i. Rows 1 to 5 hold
// localisation keys, rows 6 and up the letter pairs "aa" to "zz" shown as they are.
struct DataValue {
    static constexpr std::size_t rowCount = 682;

    // "a" to "z".
    static const std::vector<std::string> alphabet;

    std::vector<std::string> azList;
    std::vector<AZ> azBigInteger;
    // By bit length n of a value: the last row whose magnitude has at most n bits (index 0 gives 0).
    std::vector<std::uint16_t> rowOfBitLength;
    // Row magnitude / 100 for every row from 6 on (index = row): a text shows value / this.
    std::vector<BigInteger> hundredthOfRow;
    // What a text of a letter row (from 6 on) reads, side by side: 1 / hundredthOfRow[row] ≈
    // mantissa × 2^-shift, the mantissa's top bit set, so the digits come from the value's top 64
    // bits and one multiplication; and the row's two letters.
    struct LetterRow {
        std::uint64_t mantissa = 0;
        long shift = 0;
        std::array<char, 2> letters{};
    };
    std::vector<LetterRow> letterRows;

    // Builds the table; runs once per level start, before DataGame's set-up.
    void Setup();

    // The live object of the level; set before Setup runs.
    static constexpr SessionOwned<DataValue> Use{};
};
