/*
 * Checks the random generator against fixed numbers: when the state advances, and how one raw
 * value becomes a float, an integer in a range or a bit. Each draw advances the state, so it is
 * set again before every kind of draw.
 */
#include <gtest/gtest.h>

#include "core/Rand.h"

namespace {

// Values worked out by hand from the three shifts.
TEST(Rand, SeedingStepsOnceAndDrawsUseTheStateBeforeStepping) {
    EXPECT_EQ(Xorshift32::Step(1), 270369u); // 1 ^ 1<<13 = 0x2001; >>17 adds nothing; ^ <<5 = 0x42021
    Rand::Seed(42);
    EXPECT_EQ(Rand::rnd.state(), 11355432u);
    Xorshift32 copy = Rand::rnd;
    EXPECT_EQ(copy.NextRaw(), 11355432u);
    EXPECT_EQ(copy.NextRaw(), 2836018348u);
    EXPECT_EQ(copy.NextRaw(), 476557059u);
}

TEST(Rand, DrawsFromTheRawValue) {
    struct Case {
        uint32_t raw;
        float u; // (1 + mantissa) - 1 from the upper 23 bits
        // The upper bound is never drawn: 0.66 of a span of 10 gives 10 + 6 = 16, and the largest
        // raw value still gives 19.
        int in10_20;
        int inMinus5_5;
    } cases[] = {
        {11355432u, 0.0026438236f, 10, -5},
        {2836018348u, 0.66031194f, 16, 1},
        {476557059u, 0.110957026f, 11, -4},
        {0xFFFFFFFFu, 0.99999988f, 19, 4},
    };
    for (const Case& c : cases) {
        Xorshift32 r(c.raw);
        EXPECT_FLOAT_EQ(r.NextFloat(), c.u) << c.raw;
        r.SetState(c.raw);
        EXPECT_EQ(r.NextInt(10, 20), c.in10_20) << c.raw;
        r.SetState(c.raw);
        EXPECT_EQ(r.NextInt(-5, 5), c.inMinus5_5) << c.raw;
        r.SetState(c.raw);
        EXPECT_FLOAT_EQ(r.NextFloat(-180, 180), -180 + 360 * c.u) << c.raw;
        r.SetState(c.raw);
        EXPECT_EQ(r.NextBit(0), bool(c.raw & 1)) << c.raw;
    }
}

} // namespace
