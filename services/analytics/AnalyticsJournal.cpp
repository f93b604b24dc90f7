/*
 * Turns each reported event into one compact JSON line stamped with the device time and appends it
 * to a size-limited file.
 */
#include "services/analytics/AnalyticsJournal.h"

#include "services/ServiceLog.h"
#include "services/UtcTime.h"

#include <nlohmann/json.hpp>

#include <string>

AnalyticsJournal::AnalyticsJournal(const std::filesystem::path& folder, std::function<double()> utcSeconds)
    : file_(folder / kFileName, kMaxBytes), utcSeconds_(std::move(utcSeconds)) {
    std::string error;
    if (!file_.Open(error)) ServiceWarning("analytics: " + error);
}

void AnalyticsJournal::Record(std::string_view service, std::string_view name, const nlohmann::json& value) {
    // Without a clock the time is written as second 0. The dump without indentation escapes line
    // breaks inside strings, so one event stays one line.
    nlohmann::json line = {
        {"time", FormatUtc(utcSeconds_ ? utcSeconds_() : 0)}, {"service", service}, {"name", name}, {"value", value}};
    // Event names are ours, but a name with bad UTF-8 must not stop the game.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
