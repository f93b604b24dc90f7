#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "economy/BigInteger.h"
#include "economy/DataPlayerSettings.h"

// Texts of money values and the reward sizing formula.
namespace DataValueUtils {

// The text of a money value, the one path every money text takes: in the player's notation
// (DataPlayerSettings::Use, the short suffixes without it). Never fails.
std::string BigIntToString(const BigInteger& curBigInteger);

// The same text for the middle of a sentence: its smaller suffix ends with the value.
std::string BigIntToStringInline(const BigInteger& curBigInteger);

// The same text written over `text`, whose storage is reused: the way of texts on screen, which
// are rewritten as their amounts change.
void WriteMoneyText(const BigInteger& value, std::string& text);

// The text of a value in a notation. Short: number, "<size=70%>", suffix (e.g. "1.2<size=70%>" +
// the million text, "1.23<size=70%>aa"; reads DataValue::Use and the translator; the suffix rows 1
// to 5 write their decimal point as the translation of "txt_UI_money_decimalMark", "." when empty). Scientific and
// engineering: values below 1000 as in the short notation, larger ones as a mantissa truncated to
// two decimals, "<size=70%>" and "e" with the exponent ("1.23<size=70%>e45", "123<size=70%>e42").
std::string MoneyText(const BigInteger& value, MoneyNotation notation);
void WriteMoneyText(const BigInteger& value, MoneyNotation notation, std::string& text);

// The suffix row of a value, chosen from its number of decimal digits: the last row whose
// magnitude is at most the value; 0 below 1; 681 beyond the table.
std::size_t RowOf(const BigInteger& value);

// The text of a value shown in the given row (the row must be the value's row).
std::string TextInRow(const BigInteger& value, std::size_t row);

// The current language's translation of a localisation key; none set (or an empty answer)
// gives an empty suffix for rows 1 to 5.
void SetTranslator(std::function<std::string(std::string_view key)> translate);

// Income of all built zones over `seconds` production cycles, with the bonus by the number of
// built zones, never below 15000. Reads DataGame::Use and DataRegion::Use.
BigInteger GetProfitAllBuildingSumm(const BigInteger& seconds);

// What all bought zones make a second now: each zone's income of a cycle times its cycles a
// second (to a billionth of a cycle). Reads DataGame::Use and DataRegion::Use.
BigInteger IncomePerSecond();

} // namespace DataValueUtils
