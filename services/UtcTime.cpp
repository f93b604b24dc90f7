/*
 * Splits the seconds into a calendar day, a time of day and milliseconds, then prints them in
 * zero-padded fields.
 */
#include "services/UtcTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

std::string FormatUtc(double utcSeconds) {
    using namespace std::chrono;
    // Rounding down keeps the fraction positive before 1970 too: -0.25 gives whole = -1 and 750
    // ms.
    const double whole = std::floor(utcSeconds);
    const sys_seconds instant{seconds(static_cast<long long>(whole))};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    const int millis = std::clamp(static_cast<int>((utcSeconds - whole) * 1000), 0, 999);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), millis);
    return text;
}
