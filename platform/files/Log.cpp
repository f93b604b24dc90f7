#include "platform/files/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace files {

namespace {

void ToStderr(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

void Write(Log::Level level, std::string_view line) {
    if (Log::Use) Log::Use->Write(level, line);
    else if (level != Log::Level::Debug) ToStderr(line);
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
    CloseFile();
    path_ = folder / kFileName;
    if (!Open(error)) return false;
    if (size_ > kMaxBytes) Rotate();
    return true;
}

bool Log::Open(std::string& error) {
    // Non-blocking, so a pipe planted under the name is refused rather than waited on.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        errno = EINVAL;
    }
    if (fd_ < 0) {
        error = "the log " + path_.string() + " cannot be written: " + std::strerror(errno);
        return false;
    }
    size_ = static_cast<std::uintmax_t>(info.st_size);
    return true;
}

void Log::CloseFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Log::Write(Level level, std::string_view line) {
    if (level != Level::Debug || verbose_) ToStderr(line);
    if (fd_ < 0) return;
    std::string text(Tag(level));
    text.append(line).push_back('\n');
    // A log line that cannot be written is lost; the game goes on.
    if (::write(fd_, text.data(), text.size()) > 0) size_ += text.size();
    if (size_ > kMaxBytes) Rotate();
}

void Log::Rotate() {
    CloseFile();
    const std::filesystem::path older = path_.string() + ".1";
    // rename replaces whatever is under the older name, a link included, without following it.
    const bool moved = ::rename(path_.c_str(), older.c_str()) == 0;
    std::string error;
    Open(error);
    // A file that cannot be moved aside grows on, rather than being reopened at every line.
    if (!moved) size_ = 0;
}

void LogDebug(std::string_view line) { Write(Log::Level::Debug, line); }
void LogWarning(std::string_view line) { Write(Log::Level::Warning, line); }
void LogError(std::string_view line) { Write(Log::Level::Error, line); }

} // namespace files
