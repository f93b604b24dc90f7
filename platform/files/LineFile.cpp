#include "platform/files/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace files {

namespace {
// Lines are short; a tail this long without a line end is cut whole.
constexpr std::uintmax_t kTailBytes = 64 * 1024;
// A kill can stop a write between two pages of the file (the kernel copies page by page and
// checks for a fatal signal in between), never within one.
constexpr std::uintmax_t kPage = 4096;
} // namespace

bool LineFile::Open(std::string& error) {
    Close();
    if (!OpenFd(error)) return false;
    CutTornTail();
    if (size_ > maxBytes_) Rotate();
    return true;
}

bool LineFile::OpenFd(std::string& error) {
    // Non-blocking, so a pipe planted under the name is refused rather than waited on.
    fd_ = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    const char* refused = nullptr;
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)))
        refused = "is not a regular file";
    else if (fd_ >= 0 && info.st_nlink > 1)
        // A hard link's other name is someone else's file: appending and cutting torn tails would
        // change it.
        refused = "is a hard link to another file";
    if (refused) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) {
        error = path_.string() + " cannot be written: " + (refused ? refused : std::strerror(errno));
        return false;
    }
    size_ = static_cast<std::uintmax_t>(info.st_size);
    return true;
}

void LineFile::CutTornTail() {
    if (size_ == 0) return;
    const std::uintmax_t tail = std::min(size_, kTailBytes);
    std::string bytes(tail, '\0');
    if (::pread(fd_, bytes.data(), tail, static_cast<off_t>(size_ - tail)) != static_cast<ssize_t>(tail)) return;
    if (bytes.back() == '\n') return;
    const std::size_t lastEnd = bytes.rfind('\n');
    const std::uintmax_t keep = lastEnd == std::string::npos ? size_ - tail : size_ - tail + lastEnd + 1;
    if (::ftruncate(fd_, static_cast<off_t>(keep)) == 0) size_ = keep;
}

void LineFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LineFile::Append(std::string_view line) {
    if (fd_ < 0) return false;
    std::string text;
    // A line that would straddle a page starts on the next one, after a blank line that fills
    // this one: a write stopped at the page's end then leaves only whole lines.
    const std::uintmax_t room = kPage - size_ % kPage;
    if (line.size() + 1 > room && line.size() + 1 <= kPage) {
        text.assign(room - 1, ' ');
        text.push_back('\n');
    }
    text.append(line).push_back('\n');
    ssize_t n;
    do n = ::write(fd_, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(text.size())) {
        // Whatever part of the line went out is taken back.
        if (n > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) size_ += static_cast<std::uintmax_t>(n);
        return false;
    }
    size_ += text.size();
    if (size_ > maxBytes_) Rotate();
    return true;
}

void LineFile::Rotate() {
    Close();
    const std::filesystem::path older = path_.string() + ".1";
    // rename replaces whatever is under the older name, a link included, without following it.
    const bool moved = ::rename(path_.c_str(), older.c_str()) == 0;
    std::string error;
    OpenFd(error);
    // A file that cannot be moved aside grows on, rather than being reopened at every line.
    if (!moved) size_ = 0;
}

} // namespace files
