#include "economy/DataValueUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValue.h"

namespace DataValueUtils {
namespace {

constexpr std::string_view sizeTag = "<size=70%>";
constexpr std::array<double, 6> rowDivisor = {1, 1e3, 1e6, 1e9, 1e12, 1e15};

std::function<std::string(std::string_view)>& Translator() {
  static std::function<std::string(std::string_view)> translate;
  return translate;
}

// The table of the level, or one built here when no level has set it up (tools, tests).
const DataValue& Table() {
  if (DataValue::Use) return *DataValue::Use;
  static const DataValue fallback = [] {
    DataValue table;
    table.Setup();
    return table;
  }();
  return fallback;
}

}  // namespace

void SetTranslator(std::function<std::string(std::string_view key)> translate) {
  Translator() = std::move(translate);
}

std::size_t RowOf(const BigInteger& value) {
  if (sgn(value) <= 0) return 0;
  // mpz_sizeinbase is exact or one too large; the magnitude comparison settles which.
  std::size_t digits = mpz_sizeinbase(value.get_mpz_t(), 10);
  std::size_t row = (digits - 1) / 3;
  const DataValue& table = Table();
  if (row >= table.azBigInteger.size()) return table.azBigInteger.size() - 1;
  if (row > 0 && cmp(table.azBigInteger[row].value, value) > 0) --row;
  return row;
}

std::string TextInRow(const BigInteger& value, std::size_t row) {
  std::string text;
  if (row == 0) {
    text = value.get_str(10);
    text += sizeTag;
    return text;
  }
  const DataValue& table = Table();
  if (row < 6) {
    // Round half to even on the scaled double, as the platform's one-decimal rounding does.
    double scaled = std::nearbyint(BigIntegerToDouble(value) / rowDivisor[row] * 10) / 10;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, scaled).ptr;
    text.assign(buffer, end);
    text += sizeTag;
    if (const auto& translate = Translator()) text += translate(table.azList[row]);
    return text;
  }
  // Hundredths of the suffix unit, truncated.
  thread_local BigInteger quotient;
  thread_local std::string digits;
  mpz_tdiv_q(quotient.get_mpz_t(), value.get_mpz_t(), table.hundredthOfRow[row].get_mpz_t());
  digits.resize(mpz_sizeinbase(quotient.get_mpz_t(), 10) + 2);
  mpz_get_str(digits.data(), 10, quotient.get_mpz_t());
  std::size_t length = std::char_traits<char>::length(digits.data());
  char last = digits[length - 1];
  char tenth = digits[length - 2];
  text.reserve(length + sizeTag.size() + 3);
  text.append(digits.data(), length - 2);
  if (last != '0') {
    text += '.';
    text += tenth;
    text += last;
  } else if (tenth != '0') {
    text += '.';
    text += tenth;
  }
  text += sizeTag;
  text += table.azList[row];
  return text;
}

std::string MoneyText(const BigInteger& value, MoneyNotation notation) {
  const std::size_t row = RowOf(value);
  if (notation == MoneyNotation::Short || row == 0) return TextInRow(value, row);
  thread_local std::string digits;
  digits.resize(mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
  mpz_get_str(digits.data(), 10, value.get_mpz_t());
  const std::size_t length = std::char_traits<char>::length(digits.data());
  const std::size_t exponent = length - 1;
  const std::size_t whole = notation == MoneyNotation::Engineering ? exponent % 3 + 1 : 1;
  std::string text(digits.data(), whole);
  std::size_t decimals = std::min<std::size_t>(2, length - whole);
  while (decimals > 0 && digits[whole + decimals - 1] == '0') --decimals;
  if (decimals > 0) {
    text += '.';
    text.append(digits.data() + whole, decimals);
  }
  text += sizeTag;
  text += 'e';
  text += std::to_string(exponent - (whole - 1));
  return text;
}

std::string BigIntToString(const BigInteger& curBigInteger) {
  return MoneyText(curBigInteger,
                   DataPlayerSettings::Use ? DataPlayerSettings::Use->notation : MoneyNotation::Short);
}

BigInteger GetProfitAllBuildingSumm(const BigInteger& seconds) {
  const DataGame& game = *DataGame::Use;
  BigInteger sum = 0;
  int built = 0;
  for (const auto& [zone, state] : game.zoneBuildingDict) {
    if (!state.onBildingZone) continue;
    ++built;
    sum += DataConstants::GetProductionMoneyToThisLevelBilding(zone, DataRegion::Use->iRegion) * seconds;
  }
  if (built >= 4 && built <= 9) {
    int factor = built == 4 ? 15 : built == 5 ? 25 : built <= 7 ? 5 : 10;
    int watchman = game.WatchmanTimer() > 0 ? 2 : 1;
    BigInteger step = seconds * factor;
    mpz_tdiv_q_ui(step.get_mpz_t(), step.get_mpz_t(), watchman);
    sum += sum * step;
  }
  const BigInteger coinMin = 15000;
  return sum < coinMin ? coinMin : sum;
}

}  // namespace DataValueUtils
