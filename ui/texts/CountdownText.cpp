/*
 * Formats seconds as hours, minutes and seconds.
 */
#include "ui/texts/CountdownText.h"

#include <cmath>
#include <cstdio>

std::string CountdownText(double seconds) {
    if (!(seconds > 0)) return {};
    const auto whole = static_cast<long long>(std::floor(seconds));
    char text[32];
    // 3725.9 becomes 3725, then 1, 62 % 60 = 2 and 5: "01:02:05". Hours are not wrapped, so 360000
    // gives "100:00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}
