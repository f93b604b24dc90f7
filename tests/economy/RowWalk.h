#pragma once
#include <cstddef>

#include "economy/DataValue.h"

// The suffix row found by walking the table from row 0 to the first magnitude above the value:
// the reference that the digit-count lookup must match.
inline std::size_t RowByWalk(const DataValue& table, const BigInteger& value) {
  for (std::size_t row = 0; row < table.azBigInteger.size(); ++row)
    if (table.azBigInteger[row].value > value) return row == 0 ? 0 : row - 1;
  return table.azBigInteger.size() - 1;
}
