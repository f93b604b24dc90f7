#include "economy/DataValueUtils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataValue.h"

namespace DataValueUtils {
namespace {

constexpr std::string_view sizeTag = "<size=70%>";
// The language's decimal mark in the one-decimal texts of rows 1 to 5 ("," in German, "." in
// English); the letter rows keep "." whatever the language.
constexpr std::string_view decimalMarkKey = "txt_UI_money_decimalMark";
constexpr std::array<double, 6> rowDivisor = {1, 1e3, 1e6, 1e9, 1e12, 1e15};

struct MoneyTranslator {
    std::function<std::string(std::string_view)> translate;
};

std::function<std::string(std::string_view)>& Translator() {
    return Session::Current().Get<MoneyTranslator>().translate;
}

// The table built here when no level has set one up (tools, tests).
[[gnu::noinline]] const DataValue& StandingTable() {
    static const DataValue table = [] {
        DataValue made;
        made.Setup();
        return made;
    }();
    return table;
}

// The table of the level, else the standing one. One look into the session: a money text reads
// the table once and hands it on.
const DataValue& Table() {
    const DataValue* table = DataValue::Use.get();
    return table ? *table : StandingTable();
}

// The limbs of a value, low first. GMP's inline functions read them so too; mpz_limbs_read is a
// call into the library, and a money text reads them several times.
const mp_limb_t* Limbs(mpz_srcptr v) { return v->_mp_d; }

// A limb is 64 bits on the desktop and 32 on wasm32 (GMP's limb is a long there).
constexpr std::size_t kLimbBits = GMP_NUMB_BITS;

// Bits of a positive value, read from its top limb (no library call: this runs for every money
// text on screen).
std::size_t BitLength(mpz_srcptr v) {
    const std::size_t size = mpz_size(v);
    return kLimbBits * size - static_cast<std::size_t>(std::countl_zero(Limbs(v)[size - 1]));
}

// Limbs of the largest hundredth of a row (10^2041, 6781 bits), and one to spare.
constexpr std::size_t maxRowLimbs = 6781 / kLimbBits + 2;

// Whether value >= multiple × the row's hundredth, exactly. The hundredth 10^(3 row - 2) has as
// many zero low bits, so the value's limbs below them cannot decide and are skipped; the rest is
// one pass of GMP's multiply-and-subtract over a copy of the value's limbs.
bool AtLeastMultipleOfHundredth(mpz_srcptr value, std::size_t row, const DataValue& table, std::uint64_t multiple) {
    const std::size_t zeroLimbs = (3 * row - 2) / kLimbBits;
    const mpz_srcptr hundredth = table.hundredthOfRow[row].get_mpz_t();
    const std::size_t hSize = mpz_size(hundredth) - zeroLimbs;
    const std::size_t vSize = mpz_size(value) - zeroLimbs;
    if (vSize < hSize) return false;
    std::array<mp_limb_t, maxRowLimbs> difference;
    std::memcpy(difference.data(), Limbs(value) + zeroLimbs, hSize * sizeof(mp_limb_t));
    const mp_limb_t borrow =
        mpn_submul_1(difference.data(), Limbs(hundredth) + zeroLimbs, static_cast<mp_size_t>(hSize),
                     static_cast<mp_limb_t>(multiple)); // at most 10^5 + 1: fits a limb of any width
    // The value's remaining limbs against what the low ones borrowed.
    if (vSize - hSize >= 2) return true;
    return (vSize > hSize ? Limbs(value)[hSize + zeroLimbs] : 0) >= borrow;
}

// Hundredths of the suffix unit, value / (magnitude / 100) truncated, for a value of a row from 6
// on that shows at most five digits (every row but the last, and the last up to 1000 units);
// false for a longer number.
bool HundredthsFromTopBits(const BigInteger& value, std::size_t row, const DataValue& table,
                           std::uint64_t& hundredths) {
    const mpz_srcptr v = value.get_mpz_t();
    if (row + 1 == table.azBigInteger.size() && mpz_sizeinbase(v, 10) > 3 * row + 3) return false;
    // t = the top 64 bits, so value = t × 2^s + (less than 2^s).
    const std::size_t size = mpz_size(v);
    const mp_limb_t* limbs = Limbs(v);
    const int leadingZeros = std::countl_zero(limbs[size - 1]);
    std::uint64_t t;
    if constexpr (kLimbBits == 64) {
        t = limbs[size - 1] << leadingZeros;
        if (leadingZeros > 0 && size > 1) t |= limbs[size - 2] >> (64 - leadingZeros);
    } else {
        // The top three 32-bit limbs hold the top 64 bits from any offset of the top bit.
        std::uint64_t high = static_cast<std::uint64_t>(limbs[size - 1]) << 32;
        if (size > 1) high |= limbs[size - 2];
        const std::uint64_t third = size > 2 ? limbs[size - 3] : 0;
        t = high << leadingZeros;
        if (leadingZeros > 0) t |= third >> (32 - leadingZeros);
    }
    const long s = static_cast<long>(kLimbBits * size) - leadingZeros - 64;
    // x' = t × mantissa × 2^(s - shift) falls short of x = value / hundredth by less than x × 2^-62,
    // under 2^-45 for x below 10^5; the shift is then between 110 and 122.
    const DataValue::LetterRow& letterRow = table.letterRows[row];
    const long shift = letterRow.shift - s;
    const unsigned __int128 product = static_cast<unsigned __int128>(t) * letterRow.mantissa;
    hundredths = static_cast<std::uint64_t>(product >> shift);
    const unsigned __int128 fraction = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 nearWhole =
        (static_cast<unsigned __int128>(1) << shift) - (static_cast<unsigned __int128>(1) << (shift - 45));
    // x may have reached the next whole number (a value on a whole hundredth always lands here):
    // settled exactly. 100 hundredths, the row's magnitude, needs no check: the value's row is the
    // last one whose magnitude it reaches.
    if (fraction >= nearWhole && (hundredths + 1 == 100 || AtLeastMultipleOfHundredth(v, row, table, hundredths + 1)))
        ++hundredths;
    return true;
}

// The text of a letter row from its hundredths, split into the digits of the whole units and the
// last two digits (`cents`): the units, then ".", the tenth and the hundredth unless they are
// trailing zeros, the tag and the letters. Writes at most units + 15 characters; returns the end.
char* WriteLetterText(std::string_view units, unsigned cents, std::array<char, 2> letters, char* out) {
    for (char digit : units) *out++ = digit;
    if (cents != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) *out++ = static_cast<char>('0' + cents % 10);
    }
    std::memcpy(out, sizeTag.data(), sizeTag.size());
    out += sizeTag.size();
    for (char letter : letters) *out++ = letter;
    return out;
}

// Room for a letter text of at most 1000 units.
using LetterTextBuffer = std::array<char, 4 + 15>;

// The text of a letter row whose number has at most five digits, from the value's top bits, in
// `buffer`; returns the end, or null for a row below 6 or a longer number.
char* ComposeLetterText(const DataValue& table, const BigInteger& value, std::size_t row, LetterTextBuffer& buffer) {
    std::uint64_t hundredths = 0;
    if (row < 6 || !HundredthsFromTopBits(value, row, table, hundredths)) return nullptr;
    std::uint64_t units = hundredths / 100;
    char digits[4];
    char* first = std::end(digits);
    do {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    return WriteLetterText(std::string_view(first, static_cast<std::size_t>(std::end(digits) - first)),
                           static_cast<unsigned>(hundredths % 100), table.letterRows[row].letters, buffer.data());
}

// A composed letter text written over `text`; a text rewritten at the same length keeps its
// storage, and its 13 to 19 characters go in three overlapping 8-byte moves rather than a call.
void AssignLetterText(const char* composed, const char* end, std::string& text) {
    const auto length = static_cast<std::size_t>(end - composed);
    if (text.size() != length) {
        text.assign(composed, end);
        return;
    }
    char* out = text.data();
    std::memcpy(out, composed, 8);
    std::memcpy(out + length - 8, end - 8, 8);
    if (length > 16) std::memcpy(out + 8, composed + 8, 8);
}

} // namespace

void SetTranslator(std::function<std::string(std::string_view key)> translate) { Translator() = std::move(translate); }

namespace {

// The row of a value in the table (RowOf).
std::size_t RowIn(const DataValue& table, const BigInteger& value) {
    if (sgn(value) <= 0) return 0;
    const std::size_t bits = BitLength(value.get_mpz_t());
    if (bits >= table.rowOfBitLength.size()) return table.azBigInteger.size() - 1;
    std::size_t row = table.rowOfBitLength[bits];
    // A magnitude of the same bit length may still be above the value: compared from the top limb
    // down, inline, over the limbs above the magnitude's 3 row zero low bits (a value equal there
    // is at least the magnitude).
    if (row > 0 && table.rowOfBitLength[bits - 1] != row) {
        const std::size_t zeroLimbs = 3 * row / kLimbBits;
        const mp_size_t compared = static_cast<mp_size_t>(mpz_size(value.get_mpz_t()) - zeroLimbs);
        if (mpn_cmp(Limbs(table.azBigInteger[row].value.get_mpz_t()) + zeroLimbs, Limbs(value.get_mpz_t()) + zeroLimbs,
                    compared) > 0)
            --row;
    }
    return row;
}

// The text of a value in its row (TextInRow), written over `text`.
void WriteTextInRow(const DataValue& table, const BigInteger& value, std::size_t row, std::string& text) {
    if (row == 0) {
        text.resize(mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
        mpz_get_str(text.data(), 10, value.get_mpz_t());
        text.resize(std::char_traits<char>::length(text.data()));
        text += sizeTag;
        return;
    }
    if (row < 6) {
        // Round half to even on the scaled double, as the platform's one-decimal rounding does,
        // and show the tenth unless it is 0 (the shortest text of that double, which not every
        // standard library can write for a floating-point value).
        const auto tenths =
            static_cast<std::uint64_t>(std::nearbyint(BigIntegerToDouble(value) / rowDivisor[row] * 10));
        char buffer[32];
        char* end = std::to_chars(buffer, buffer + sizeof buffer, tenths / 10).ptr;
        text.assign(buffer, end);
        const auto& translate = Translator();
        if (tenths % 10 != 0) {
            const std::string mark = translate ? translate(decimalMarkKey) : std::string();
            if (mark.empty())
                text += '.';
            else
                text += mark;
            text += static_cast<char>('0' + tenths % 10);
        }
        text += sizeTag;
        if (translate) text += translate(table.azList[row]);
        return;
    }
    LetterTextBuffer buffer;
    if (char* end = ComposeLetterText(table, value, row, buffer)) return AssignLetterText(buffer.data(), end, text);
    // Beyond the table the number has any length: a full division.
    thread_local BigInteger quotient;
    thread_local std::string digits;
    mpz_tdiv_q(quotient.get_mpz_t(), value.get_mpz_t(), table.hundredthOfRow[row].get_mpz_t());
    digits.resize(mpz_sizeinbase(quotient.get_mpz_t(), 10) + 2);
    mpz_get_str(digits.data(), 10, quotient.get_mpz_t());
    const std::size_t length = std::char_traits<char>::length(digits.data());
    const auto cents = static_cast<unsigned>((digits[length - 2] - '0') * 10 + (digits[length - 1] - '0'));
    text.resize(length - 2 + 15);
    char* end =
        WriteLetterText(std::string_view(digits.data(), length - 2), cents, table.letterRows[row].letters, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
}

} // namespace

std::size_t RowOf(const BigInteger& value) { return RowIn(Table(), value); }

std::string TextInRow(const BigInteger& value, std::size_t row) {
    std::string text;
    WriteTextInRow(Table(), value, row, text);
    return text;
}

void WriteMoneyText(const BigInteger& value, MoneyNotation notation, std::string& text) {
    const DataValue& table = Table();
    const std::size_t row = RowIn(table, value);
    if (notation == MoneyNotation::Short || row == 0) return WriteTextInRow(table, value, row, text);
    thread_local std::string digits;
    digits.resize(mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
    mpz_get_str(digits.data(), 10, value.get_mpz_t());
    const std::size_t length = std::char_traits<char>::length(digits.data());
    const std::size_t exponent = length - 1;
    const std::size_t whole = notation == MoneyNotation::Engineering ? exponent % 3 + 1 : 1;
    text.assign(digits.data(), whole);
    std::size_t decimals = std::min<std::size_t>(2, length - whole);
    while (decimals > 0 && digits[whole + decimals - 1] == '0') --decimals;
    if (decimals > 0) {
        text += '.';
        text.append(digits.data() + whole, decimals);
    }
    text += sizeTag;
    text += 'e';
    char buffer[24];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, exponent - (whole - 1)).ptr);
}

std::string MoneyText(const BigInteger& value, MoneyNotation notation) {
    std::string text;
    if (notation != MoneyNotation::Short) {
        WriteMoneyText(value, notation, text);
        return text;
    }
    // A letter text is composed on the stack and the new string made from it at once: growing an
    // empty string is a call into the library.
    const DataValue& table = Table();
    const std::size_t row = RowIn(table, value);
    LetterTextBuffer buffer;
    if (char* end = ComposeLetterText(table, value, row, buffer)) return std::string(buffer.data(), end);
    WriteTextInRow(table, value, row, text);
    return text;
}

namespace {
MoneyNotation PlayersNotation() {
    const DataPlayerSettings* settings = DataPlayerSettings::Use.get();
    return settings ? settings->notation : MoneyNotation::Short;
}
} // namespace

std::string BigIntToString(const BigInteger& curBigInteger) { return MoneyText(curBigInteger, PlayersNotation()); }

std::string BigIntToStringInline(const BigInteger& curBigInteger) {
    std::string text = BigIntToString(curBigInteger);
    if (text.find(sizeTag) != std::string::npos) text += "</size>";
    return text;
}

void WriteMoneyText(const BigInteger& value, std::string& text) { WriteMoneyText(value, PlayersNotation(), text); }

BigInteger GetProfitAllBuildingSumm(const BigInteger& seconds) {
    const DataGame& game = *DataGame::Use;
    BigInteger sum = 0;
    int built = 0;
    for (const auto& [zone, state] : game.zoneBuildingDict) {
        if (!state.onBildingZone) continue;
        ++built;
        sum += DataConstants::GetProductionMoneyToThisLevelBilding(game, *DataRegion::Use, zone,
                                                                   DataRegion::Use->iRegion) *
               seconds;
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

BigInteger IncomePerSecond() {
    constexpr std::uint64_t kScale = 1000000000;
    BigInteger sum = 0;
    if (!DataGame::Use || !DataRegion::Use) return sum;
    const DataGame& game = *DataGame::Use;
    const int region = DataRegion::Use->iRegion;
    for (const auto& [zone, state] : game.zoneBuildingDict) {
        if (!state.onBildingZone) continue;
        // Up to 10.03 × 10^9: more than a 32-bit unsigned long holds.
        const auto speed = static_cast<std::uint64_t>(
            std::llround(double(DataConstants::GetSpeedProductionZone(game, zone, region)) * kScale));
        AddProductU64(sum, DataConstants::GetProductionMoneyToThisLevelBilding(game, *DataRegion::Use, zone, region),
                      speed);
    }
    mpz_tdiv_q_ui(sum.get_mpz_t(), sum.get_mpz_t(), kScale);
    return sum;
}

} // namespace DataValueUtils
