#pragma once

#include "platform/localization/TermMap.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace loc {

// The stand-in for a remotely updated copy of the terms: a local terms file (see TermsFile.h)
// watched by its modification time. Several candidate paths may be given, highest priority first
// (the data folder's copy, then the one shipped in assets); the first that exists is used.
class RemoteSource {
public:
    enum class Poll {
        Unchanged, // same file, same time and size as last seen; or no file at all
        Refreshed, // terms() now holds the file's new contents
        Failed,    // the file changed but could not be read; terms() keeps the last good contents
    };

    explicit RemoteSource(std::vector<std::filesystem::path> candidates);

    // Looks at the file and reads it when it differs from the last look. Cheap when unchanged: one
    // status call per candidate.
    Poll poll();

    const TermMap& terms() const { return terms_; }
    bool loaded() const { return loaded_; }
    // The error line of the last Failed poll, naming the file.
    const std::string& lastError() const { return lastError_; }
    // The terms the last Refreshed poll left out for their length, as one line; empty when none.
    const std::string& lastSkipped() const { return lastSkipped_; }
    // Error lines, once each, for candidates that are there but are no regular file.
    std::vector<std::string> takeRefusals();

private:
    struct Stamp {
        std::filesystem::path path;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::optional<Stamp> currentStamp();

    std::vector<std::filesystem::path> candidates_;
    std::optional<Stamp> seen_;
    TermMap terms_;
    bool loaded_ = false;
    std::string lastError_;
    std::string lastSkipped_;
    std::set<std::filesystem::path> refused_;
    std::vector<std::string> refusals_;
};

} // namespace loc
