/*
 * Passes each line from the free functions to the Log in Use, or to stderr without one. A Log
 * echoes it to stderr by level, then appends it to its file if one is open. One mutex spans both
 * outputs and the opening, so lines from several threads cannot interleave.
 */
#include "platform/files/Log.h"

#include <cstdio>
#include <string>

namespace files {

namespace {

void ToStderr(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

void Write(Log::Level level, std::string_view line) {
    if (Log::Use)
        Log::Use->Write(level, line);
    else if (level != Log::Level::Debug)
        ToStderr(line);
}

std::string_view Tag(Log::Level level) {
    switch (level) {
    case Log::Level::Debug: return "debug: ";
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    }
    return {};
}

} // namespace

bool Log::OpenFile(const std::filesystem::path& folder, std::string& error) {
    std::lock_guard lock(mutex_);
    file_.emplace(folder / kFileName, kMaxBytes);
    if (file_->Open(error)) return true;
    error = "the log " + error;
    // With the LineFile dropped, Write stops after stderr.
    file_.reset();
    return false;
}

void Log::Write(Level level, std::string_view line) {
    std::lock_guard lock(mutex_);
    // The stderr copy goes out untagged; only the file gets the level's tag.
    if (level != Level::Debug || verbose_) ToStderr(line);
    if (!file_) return;
    std::string text(Tag(level));
    // A log line that cannot be written is lost; the game goes on.
    file_->Append(text.append(line));
}

void LogDebug(std::string_view line) { Write(Log::Level::Debug, line); }
void LogWarning(std::string_view line) { Write(Log::Level::Warning, line); }
void LogError(std::string_view line) { Write(Log::Level::Error, line); }

} // namespace files
