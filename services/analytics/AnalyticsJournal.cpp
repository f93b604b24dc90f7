#include "services/analytics/AnalyticsJournal.h"

#include "services/ServiceLog.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

AnalyticsJournal::AnalyticsJournal(const std::filesystem::path& folder, std::function<double()> utcSeconds)
    : file_(folder / kFileName, kMaxBytes), utcSeconds_(std::move(utcSeconds)) {
    std::string error;
    if (!file_.Open(error)) ServiceWarning("analytics: " + error);
}

void AnalyticsJournal::Record(std::string_view service, std::string_view name, const nlohmann::json& value) {
    nlohmann::json line = {{"time", FormatTime(utcSeconds_ ? utcSeconds_() : 0)},
                           {"service", service},
                           {"name", name},
                           {"value", value}};
    // Event names are ours, but a name with bad UTF-8 must not stop the game.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string AnalyticsJournal::FormatTime(double utcSeconds) {
    using namespace std::chrono;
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
