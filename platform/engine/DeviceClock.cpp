#include "platform/engine/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>

#include <time.h>

namespace engine {

namespace {

using namespace std::chrono;

// The instant of a local wall time in the device's time zone. In the hour repeated when summer
// time ends the zone's library picks one of the two; a time skipped when it begins moves on.
double utcOfLocal(const LocalDateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // A negative value makes mktime work out itself whether summer time applies on that date.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

LocalDateTime localOfUtc(double seconds) {
    // Rounds down, not towards zero, so that instants before 1970 fall in the right second: -0.5
    // becomes -1.
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}


} // namespace

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // Takes digits only, so a sign or a blank inside a field fails: "+5" is no month.
    auto number = [&](size_t at, size_t length, int& out) {
        out = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    LocalDateTime t;
    if (!number(0, 4, t.year) || !number(5, 2, t.month) || !number(8, 2, t.day) || !number(11, 2, t.hour) ||
        !number(14, 2, t.minute) || !number(17, 2, t.second))
        return std::nullopt;
    // The calendar check knows month lengths and leap years: 2023-02-29 is refused, 2024-02-29
    // passes.
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

std::string formatLocalDateTime(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

namespace {

// The kernel's id of this start of the device; empty when it cannot be read.
std::string systemBootId() {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}

// An id no other run has: two runs of an injected clock never count as one start of the device.
std::string injectedBootId() {
    std::random_device random;
    char text[40];
    std::snprintf(text, sizeof text, "injected-%08x%08x", random(), random());
    return text;
}

} // namespace

DeviceClock::DeviceClock() : bootId_(systemBootId()) {}

DeviceClock::DeviceClock(LocalDateTime start) : injected_(true), start_(utcOfLocal(start)), bootId_(injectedBootId()) {}

std::int64_t DeviceClock::bootMilliseconds() const {
    double seconds = offset_;
    if (!injected_) {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        seconds += static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    return static_cast<std::int64_t>(std::floor(seconds * 1000));
}

double DeviceClock::utcSeconds() const {
    // The offset applies to both kinds of clock, so a skip also shifts the system's time.
    const double base = injected_ ? start_ : duration<double>(system_clock::now().time_since_epoch()).count();
    return base + offset_;
}

LocalDateTime DeviceClock::nowLocal() const { return localOfUtc(utcSeconds()); }

void DeviceClock::tick(double seconds) {
    // The system clock has already moved by this time; adding it there would count it twice.
    if (injected_) offset_ += seconds;
}

} // namespace engine
