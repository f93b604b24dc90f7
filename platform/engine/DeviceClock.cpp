#include "platform/engine/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

using namespace std::chrono;

double toSeconds(const LocalDateTime& t) {
    const sys_days days{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}};
    return static_cast<double>(days.time_since_epoch().count()) * 86400.0 + t.hour * 3600.0 + t.minute * 60.0 + t.second;
}

LocalDateTime fromSeconds(double seconds) {
    const auto whole = static_cast<int64_t>(std::floor(seconds));
    const sys_days days{std::chrono::days{static_cast<int>(std::floor(static_cast<double>(whole) / 86400.0))}};
    const year_month_day ymd{days};
    const int64_t rest = whole - static_cast<int64_t>(days.time_since_epoch().count()) * 86400;
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

double systemLocalSeconds() {
    const auto nowPoint = system_clock::now();
    const std::time_t t = system_clock::to_time_t(nowPoint);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction = duration<double>(nowPoint - system_clock::from_time_t(t)).count();
    return toSeconds({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec}) +
           fraction;
}

} // namespace

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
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
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    if (!date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

std::string formatLocalDateTime(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

DeviceClock::DeviceClock(LocalDateTime start) : injected_(true), start_(toSeconds(start)) {}

double DeviceClock::now() const { return (injected_ ? start_ : systemLocalSeconds()) + offset_; }

LocalDateTime DeviceClock::nowLocal() const { return fromSeconds(now()); }

void DeviceClock::tick(double seconds) {
    if (injected_) offset_ += seconds;
}

} // namespace engine
