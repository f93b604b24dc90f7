/*
 * Checks how big integers turn into money text: the choice of a row in the suffix table, the
 * rounding or cutting of digits, and the effect of notation and language. The converter is
 * compared with a plain walk over the table for thousands of values. Other tests cover decimal
 * text, conversions, the equality comparers and random big integers. The translator and the player
 * settings are shared by the whole program, so the notation tests clear what they set before they
 * end.
 */
#include <gtest/gtest.h>

#include <random>

#include "economy/BigInteger.h"
#include "economy/DataValue.h"
#include "economy/DataValueUtils.h"
#include "economy/EqualityComparers.h"
#include "economy/RandomBigInteger.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/RowWalk.h"

namespace {

// Calls GMP's C function on the wrapped number, which gives exact powers far beyond the range of
// the built-in types.
BigInteger Pow10(unsigned long exponent) {
    BigInteger result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

using MoneyText = EconomyFixture;

TEST_F(MoneyText, SuffixTableHas682RowsOfPowersOf1000) {
    const DataValue& table = *DataValue::Use;
    // Six rows come before the letter pairs and 26 × 26 = 676 pairs follow, which makes 682. The
    // pair at row 6 + 26 × first + second gives az at 31 and zz at 681. Row n is worth 1000 to the
    // power n, so the last is 10^(3 × 681) = 10^2043.
    ASSERT_EQ(table.azBigInteger.size(), 682u);
    EXPECT_EQ(table.azList[0], "");
    EXPECT_EQ(table.azList[5], "txt_UI_money_quadrillion");
    EXPECT_EQ(table.azList[6], "aa");
    EXPECT_EQ(table.azList[31], "az");
    EXPECT_EQ(table.azList[32], "ba");
    EXPECT_EQ(table.azList[681], "zz");
    EXPECT_EQ(table.azBigInteger[681].value, Pow10(2043));
}

TEST_F(MoneyText, TextsOfThePartExamples) {
    struct Case {
        BigInteger value;
        std::string text;
    };
    // Rows before aa round to one decimal: 1.25 million becomes 1.2 and 1.35 million 1.4. From aa
    // on, two decimals are kept and the rest is cut, so 1.005 shows as 1 and 1.999 as 1.99.
    // Negative values get no suffix and show their full digits, however long. Past the last row
    // the number itself grows: 10^2050 / 10^2043 = 10^7.
    const Case cases[] = {
        {0, "0<size=70%>"},
        {999, "999<size=70%>"},
        {1000, "1<size=70%>K"},
        {1500, "1.5<size=70%>K"},
        {999999, "1000<size=70%>K"}, // the row is chosen before rounding
        {1234567, "1.2<size=70%>M"},
        {1250000, "1.2<size=70%>M"}, // ties to even
        {1350000, "1.4<size=70%>M"},
        {BigInteger("1000000000000000"), "1<size=70%>"}, // quadrillion has no translation here
        {Pow10(18), "1<size=70%>aa"},
        {Pow10(18) + 5 * Pow10(16), "1.05<size=70%>aa"},
        {Pow10(18) + 5 * Pow10(15), "1<size=70%>aa"},
        {12 * Pow10(17), "1.2<size=70%>aa"},
        {1999 * Pow10(15), "1.99<size=70%>aa"}, // truncated, not rounded
        {BigInteger("1230000000000000000"), "1.23<size=70%>aa"},
        {450 * Pow10(21), "450<size=70%>ab"},
        {999 * Pow10(93) + Pow10(93) - 1, "999.99<size=70%>az"},
        {-5, "-5<size=70%>"},
        {BigInteger(-1) * Pow10(40), "-" + Pow10(40).get_str() + "<size=70%>"},
        {Pow10(2043), "1<size=70%>zz"},
        {Pow10(2050), "10000000<size=70%>zz"}, // beyond the table: more integer digits
    };
    for (const Case& c : cases) EXPECT_EQ(DataValueUtils::BigIntToString(c.value), c.text) << c.value.get_str();
}

TEST_F(MoneyText, MissingTranslationGivesEmptySuffix) {
    // Without a translator the number is still scaled to 1.5; just the suffix is left out.
    DataValueUtils::SetTranslator(nullptr);
    EXPECT_EQ(DataValueUtils::BigIntToString(1500), "1.5<size=70%>");
}

TEST_F(MoneyText, DigitCountRowAndTopBitDigitsMatchTheWalk) {
    const DataValue& table = *DataValue::Use;
    std::vector<BigInteger> values = {0, 1, -1, BigInteger(-1) * Pow10(3000), Pow10(2100), Pow10(2043) * 999};
    // Each row's value and its two neighbours are where the chosen row changes, so an estimate of
    // the digit count that is off by one shows up here.
    for (const AZ& row : table.azBigInteger)
        for (int delta : {-1, 0, 1}) values.push_back(row.value + delta);
    RandomBigInteger random(1234);
    // Bit counts run from 1 to 3000 here, which reaches about 10^903. The highest rows are covered
    // by the row borders above and the powers of ten below.
    for (int i = 0; i < 3000; ++i) values.push_back(random.NextBigInteger(1 + i % 6900));
    std::mt19937 digits(99);
    for (int i = 0; i < 2000; ++i) values.push_back(Pow10(digits() % 2060) * (1 + digits() % 999) + digits());
    // Every row's shown number around its whole hundredths, where the digits from the top bits
    // need the exact check.
    for (std::size_t row = 6; row < table.hundredthOfRow.size(); ++row)
        for (unsigned long hundredths : {100ul, 101ul, 999ul, 1000ul, 12345ul, 99999ul})
            for (int delta : {-1, 0, 1}) values.push_back(table.hundredthOfRow[row] * hundredths + delta);
    // One string written over and over, as a text on screen is: no tail of a longer text stays.
    std::string reused;
    for (const BigInteger& value : values) {
        // The row is compared before the text, so a wrong choice of row is reported as such and
        // not as a puzzling string.
        ASSERT_EQ(DataValueUtils::RowOf(value), RowByWalk(table, value)) << value.get_str();
        const std::string text = TextByWalk(table, value);
        ASSERT_EQ(DataValueUtils::BigIntToString(value), text) << value.get_str();
        DataValueUtils::WriteMoneyText(value, reused);
        ASSERT_EQ(reused, text) << value.get_str();
    }
}

TEST(MoneyDecimalText, RoundTripsAndRejectsNonNumbers) {
    for (const char* text : {"0", "-7", "123456789012345678901234567890"}) {
        auto value = BigIntegerFromText(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(BigIntegerToText(*value), text);
    }
    // 700 digits fit no built-in type, so passing through one on the way would lose digits.
    std::string huge(700, '9');
    EXPECT_EQ(BigIntegerToText(*BigIntegerFromText(huge)), huge);
    // Just an optional single minus followed by decimal digits is accepted; spaces, a plus sign,
    // exponents, prefixes and fractions are refused, not read up to the first bad character.
    for (const char* text : {"", "-", "12 3", " 1", "1e5", "+5", "0x10", "1.5", "--1"})
        EXPECT_FALSE(BigIntegerFromText(text)) << text;
    // Fractions are cut toward zero, so -99.9 gives -99 and not -100. NaN has no integer value and
    // becomes 0.
    EXPECT_EQ(BigIntegerFromDouble(99.9), 99);
    EXPECT_EQ(BigIntegerFromDouble(-99.9), -99);
    EXPECT_EQ(BigIntegerFromDouble(std::numeric_limits<double>::quiet_NaN()), 0);
    // The largest unsigned value would turn negative if either conversion went through a signed
    // 64-bit number.
    EXPECT_EQ(BigIntegerToU64(BigIntegerFromU64(UINT64_MAX)), UINT64_MAX);
}

TEST(EqualityComparers, ZeroAlwaysChangedAndValuesCompared) {
    // Zero is unequal even to itself in the number comparers, so code that skips unchanged values
    // still handles a zero.
    EXPECT_FALSE(EqualityBigInteger::Equals(0, 0));
    EXPECT_FALSE(EqualityBigInteger::Equals(0, 5));
    EXPECT_TRUE(EqualityBigInteger::Equals(BigInteger("123456789012345678901234567890"),
                                           BigInteger("123456789012345678901234567890")));
    EXPECT_FALSE(EqualityBigInteger::Equals(5, 6));
    EXPECT_FALSE(EqualityDouble::Equals(0.0, 0.0));
    EXPECT_TRUE(EqualityDouble::Equals(2.5, 2.5));
    EXPECT_FALSE(EqualityUlong::Equals(0, 0));
    EXPECT_TRUE(EqualityUlong::Equals(7, 7));
    EXPECT_FALSE(EqualityString::Equals(std::nullopt, std::string("a")));
    EXPECT_TRUE(EqualityString::Equals(std::string("a"), std::string("a")));
    EXPECT_FALSE(EqualityString::Equals(std::string("a"), std::string("b")));
    // Two separately built objects of equal value must hash alike, so the hash has to come from
    // the digits and not from the object's address.
    EXPECT_EQ(EqualityBigInteger::GetHashCode(BigInteger("99999999999999999999")),
              EqualityBigInteger::GetHashCode(BigInteger("99999999999999999999")));
}

TEST(RandomBigIntegerDraws, StayInTheirRanges) {
    RandomBigInteger random(7);
    EXPECT_EQ(random.NextBigInteger(0), 0);
    EXPECT_EQ(random.NextBigInteger(-3), 0);
    // The bounds have different signs and both lie outside 64 bits, so the draw has to work on big
    // integers throughout.
    const BigInteger low("-1000000000000000000000"), high("3000000000000000000000000");
    bool sawDifferent = false;
    BigInteger first = random.NextBigInteger(low, high);
    for (int i = 0; i < 2000; ++i) {
        BigInteger bits = random.NextBigInteger(13);
        ASSERT_GE(bits, 0);
        // 13 bits give 0 to 8191, so 8192 is already out of range.
        ASSERT_LT(bits, 1 << 13);
        BigInteger v = random.NextBigInteger(high, low); // either order
        ASSERT_GE(v, low);
        ASSERT_LT(v, high);
        // The range checks alone would pass for a generator that returned one constant, so at
        // least one draw must differ from the first.
        sawDifferent = sawDifferent || v != first;
    }
    EXPECT_TRUE(sawDifferent);
    // Equal bounds leave an empty range, and the bound itself is returned.
    EXPECT_EQ(random.NextBigInteger(BigInteger(42), BigInteger(42)), 42);
    // Never lower than the value, whatever the sign of the percentage.
    EXPECT_EQ(RandomBigInteger::GetBIaddPercent(1000, 10), 1100);
    EXPECT_EQ(RandomBigInteger::GetBIaddPercent(1000, -10), 1100);
    // Half of 99 would add 49, but the value is expected unchanged, as when whole hundredths are
    // taken first: 99 / 100 = 0, and 0 × 50 = 0.
    EXPECT_EQ(RandomBigInteger::GetBIaddPercent(99, 50), 99);
}

} // namespace

namespace {

// Every notation on one table of values, in two languages: only the short notation's first
// suffixes and their decimal mark are the language's; the exponent notations read the same in every one.
TEST(MoneyNotationTest, EveryNotationOnATableOfValuesInTwoLanguages) {
    struct Case {
        BigInteger value;
        const char* shortEnglish;
        const char* shortRussian;
        const char* scientific;
        const char* engineering;
    };
    // 10^3000 / 10^2043 = 10^957, hence 957 zeros in front of the last suffix. The table below
    // keeps pointers into this string, so it must outlive the table and stay unchanged.
    std::string big = "1" + std::string(957, '0') + "<size=70%>zz";
    // For 123456 the short form rounds 123.456 to 123.5, while the exponent forms cut to 1.23 and
    // 123.45. Engineering exponents are multiples of 3, so 2.33e46 becomes 23.33e45. 10^300 is row
    // 100, pair 94 = 3 × 26 + 16, which is dq.
    const Case cases[] = {
        {0, "0<size=70%>", "0<size=70%>", "0<size=70%>", "0<size=70%>"},
        {999, "999<size=70%>", "999<size=70%>", "999<size=70%>", "999<size=70%>"},
        {Pow10(3), "1<size=70%>K", "1<size=70%>\u00a0тыс.", "1<size=70%>e3", "1<size=70%>e3"},
        {BigInteger("123456"), "123.5<size=70%>K", "123,5<size=70%>\u00a0тыс.", "1.23<size=70%>e5",
         "123.45<size=70%>e3"},
        {Pow10(15), "1<size=70%>Qa", "1<size=70%>\u00a0квадрлн", "1<size=70%>e15", "1<size=70%>e15"},
        {Pow10(18), "1<size=70%>aa", "1<size=70%>aa", "1<size=70%>e18", "1<size=70%>e18"},
        {Pow10(300), "1<size=70%>dq", "1<size=70%>dq", "1<size=70%>e300", "1<size=70%>e300"},
        {Pow10(3000), big.c_str(), big.c_str(), "1<size=70%>e3000", "1<size=70%>e3000"},
        {Pow10(46) * 7 / 3, "", "", "2.33<size=70%>e46", "23.33<size=70%>e45"},
    };
    for (const char* language : {"English", "Russian"}) {
        const bool russian = std::string(language) == "Russian";
        // The flag is captured by value, as the stored translator is called after this statement.
        // A key not listed here returns a question mark, which would show up in the compared text.
        DataValueUtils::SetTranslator([russian](std::string_view key) -> std::string {
            if (key == "txt_UI_money_thousand") return russian ? "\u00a0тыс." : "K";
            if (key == "txt_UI_money_decimalMark") return russian ? "," : ".";
            if (key == "txt_UI_money_quadrillion") return russian ? "\u00a0квадрлн" : "Qa";
            return "?";
        });
        for (const Case& c : cases) {
            const std::string shortText = russian ? c.shortRussian : c.shortEnglish;
            // An empty short text in the table means that the short form is not checked for that
            // value.
            if (!shortText.empty()) {
                EXPECT_EQ(DataValueUtils::MoneyText(c.value, MoneyNotation::Short), shortText)
                    << language << " " << c.value;
            }
            EXPECT_EQ(DataValueUtils::MoneyText(c.value, MoneyNotation::Scientific), c.scientific)
                << language << " " << c.value;
            EXPECT_EQ(DataValueUtils::MoneyText(c.value, MoneyNotation::Engineering), c.engineering)
                << language << " " << c.value;
        }
    }
    DataValueUtils::SetTranslator({});
}

// The one money-text path follows the player's notation, and the short suffixes without one.
TEST(MoneyNotationTest, BigIntToStringFollowsThePlayersNotation) {
    // With neither settings nor a translator, five million is shortened to 5 and its suffix stays
    // empty.
    EXPECT_EQ(DataValueUtils::BigIntToString(Pow10(6) * 5), "5<size=70%>");
    DataPlayerSettings::Use = std::make_unique<DataPlayerSettings>();
    DataPlayerSettings::Use->notation = MoneyNotation::Engineering;
    // 5 × 10^7 is written as 50e6 because the exponent must be a multiple of 3.
    EXPECT_EQ(DataValueUtils::BigIntToString(Pow10(7) * 5), "50<size=70%>e6");
    // Clears the shared settings so that later tests get the short suffixes again.
    DataPlayerSettings::Use.reset();
}

} // namespace
