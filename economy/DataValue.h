#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/BigInteger.h"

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
  // Row magnitude / 100 for every row from 6 on (index = row), so a text needs one division.
  std::vector<BigInteger> hundredthOfRow;

  // Builds the table; runs once per level start, before DataGame's set-up.
  void Setup();

  // The live object of the level; set before Setup runs.
  static inline std::unique_ptr<DataValue> Use;
};
