/*
 * Checks that seconds are cut, not rounded, to hh:mm:ss: 3725.4 gives 01:02:05 and 0.5 gives
 * 00:00:00, while zero or less gives no text.
 */
#include "ui/texts/CountdownText.h"

#include <gtest/gtest.h>

namespace {

TEST(CountdownText, WholeHoursMinutesAndSecondsEmptyWhenRunOut) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (Case c : {Case{14400, "04:00:00"}, Case{59.9, "00:00:59"}, Case{3725.4, "01:02:05"}, Case{86400, "24:00:00"},
                   Case{0.5, "00:00:00"}, Case{0, ""}, Case{-3, ""}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(CountdownText(c.seconds), c.text);
    }
}

} // namespace
