/*
 * Holds two ways of writing a number as its shortest decimal text against each other, first on
 * chosen edge cases and then on random ones, and pins the choice between fixed and scientific form
 * with a few literal texts.
 */
#include "platform/localization/ShortestDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// The printf route stands in for std::to_chars where the standard library lacks it: it must
// write the very same texts, or a number would read differently in the browser.
TEST(ShortestDecimal, PrintfRouteWritesWhatToCharsWrites) {
    const double doubles[] = {0.0,
                              -0.0,
                              1,
                              12,
                              480,
                              1e20,
                              1e21,
                              1.5e-7,
                              0.25,
                              0.1,
                              2.5,
                              123456789012345678.0,
                              1e-5,
                              1e-4,
                              0.001,
                              1e15,
                              1e16,
                              1e17,
                              18446744073709551616.0,
                              5e-324,
                              1.7976931348623157e308,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN(),
                              -1234.5};
    // Comparing the texts and not the numbers lets NaN match itself and tells -0.0 from 0.0.
    for (double d : doubles) EXPECT_EQ(ShortestDecimalByPrintf(d), ShortestDecimal(d)) << d;
    // Floats need their own check: widened to double, 0.6f is about 0.6000000238 and would no
    // longer be written as "0.6".
    const float floats[] = {0.6f, 0.5f, 8, 7, 2.5f, 1e10f, 3.4028235e38f, 1e-45f, 0.1f, 16777216.0f, -0.0f};
    for (float f : floats) EXPECT_EQ(ShortestDecimalByPrintf(f), ShortestDecimal(f)) << f;

    // The fixed seed gives the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 bits(29);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach all exponents, subnormals, infinities and NaNs, which random decimal
        // values would hardly touch.
        const auto d = std::bit_cast<double>(bits());
        ASSERT_EQ(ShortestDecimalByPrintf(d), ShortestDecimal(d));
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        ASSERT_EQ(ShortestDecimalByPrintf(f), ShortestDecimal(f));
        // Numbers of the sizes the game shows: short decimals, whole counts.
        const double shown = static_cast<double>(bits() % 100000) / 100;
        // From 0 to 999.99 in hundredths: 48000 becomes 480 and 12345 becomes 123.45.
        ASSERT_EQ(ShortestDecimalByPrintf(shown), ShortestDecimal(shown));
    }
}

TEST(ShortestDecimal, PicksTheShorterFormFixedOnATie) {
    EXPECT_EQ(ShortestDecimal(480.0), "480");
    EXPECT_EQ(ShortestDecimal(1e20), "1e+20");
    EXPECT_EQ(ShortestDecimal(10000.0), "10000"); // "1e+04" is as long
    EXPECT_EQ(ShortestDecimal(0.6f), "0.6");
}

} // namespace
