#pragma once

#include "platform/files/LineFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// The game's log. Warnings and errors go to stderr; debug lines (what the services and the
// loading do, step by step) only with verbose. Once a file is open, every line also goes to
// turf-tycoon.log in the data folder, which is kept to about kMaxBytes: when it grows past that
// it moves to turf-tycoon.log.1 (replacing the older one) and a new file begins.
//
// Without a Log in Use (tests, tools), warnings and errors still reach stderr and debug lines
// are dropped. Lines may come from any thread (the saves' writer logs its failures): one goes out
// whole before the next.
class Log {
public:
    static constexpr const char* kFileName = "turf-tycoon.log";
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    enum class Level { Debug, Warning, Error };

    explicit Log(bool verbose) : verbose_(verbose) {}
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Appends to the log file of `folder` from now on. Only a regular file is written (a link or
    // anything else planted under the name is refused). False, with `error` set, when it cannot be
    // opened: the log then keeps to stderr.
    bool OpenFile(const std::filesystem::path& folder, std::string& error);
    void CloseFile() {
        std::lock_guard lock(mutex_);
        file_.reset();
    }
    void Write(Level level, std::string_view line);

    bool verbose() const { return verbose_; }

    static inline std::unique_ptr<Log> Use;

private:
    bool verbose_;
    std::optional<LineFile> file_;
    std::mutex mutex_;
};

// One line on the log in Use, or on stderr without one (debug lines are then dropped).
void LogDebug(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

} // namespace files
