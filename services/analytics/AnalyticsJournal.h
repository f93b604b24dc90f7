#pragma once

#include "platform/files/LineFile.h"

#include <nlohmann/json_fwd.hpp>

#include "platform/session/SessionAccess.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

// Where the simulated outside services put what they are told: "analytics.jsonl" in the data
// folder, one JSON object a line, {"time", "service", "name", "value"}, the time in UTC
// ("2026-03-01T08:30:00.000Z") from the device clock. Lines are whole even after a crash, and the
// file is kept to about kMaxBytes (the older part moves to analytics.jsonl.1), as the log is.
// Made by the running game (Use); without one the services only write debug lines.
class AnalyticsJournal {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    // `utcSeconds` reads the device clock. A journal that cannot be opened says so once
    // (a warning) and records nothing.
    AnalyticsJournal(const std::filesystem::path& folder, std::function<double()> utcSeconds);

    void Record(std::string_view service, std::string_view name, const nlohmann::json& value);

    static constexpr SessionOwned<AnalyticsJournal> Use{};

private:
    files::LineFile file_;
    std::function<double()> utcSeconds_;
};
