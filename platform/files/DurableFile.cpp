#include "platform/files/DurableFile.h"

#include "platform/files/RenameNoReplace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

OperationHook operationHook = nullptr;

void Before(const char* operation) {
    if (operationHook) operationHook(operation);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        Before("write");
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the bytes through `fd`, open on the fresh file at `path`, and closes it; on failure the
// file is removed.
bool FinishWrite(int fd, const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync,
                 std::string& error) {
    bool written = WriteAll(fd, bytes) && (!sync || (Before("fsync"), ::fsync(fd) == 0));
    int savedErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        ::unlink(path.c_str());
        error = std::strerror(savedErrno);
    }
    return written;
}

} // namespace

bool WriteDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync,
                  std::string& error) {
    // Exclusive creation, so nothing that stands at the path is ever written through: a stale
    // file or a planted link is removed and the creation tried once more; a link planted again
    // between the removal and the open makes it fail.
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    Before("create");
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        Before("unlink");
        ::unlink(path.c_str());
        Before("create");
        fd = ::open(path.c_str(), flags, 0644);
    }
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    return FinishWrite(fd, path, bytes, sync, error);
}

bool RewriteDurably(const std::filesystem::path& spare, const std::filesystem::path& path,
                    std::span<const std::uint8_t> bytes, bool sync, bool& spareTaken, std::string& error) {
    // Only a regular file with no other name is taken (a link, folder or pipe never: non-blocking),
    // moved without replacing anything, and checked to be the file that was opened.
    int fd = ::open(spare.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened {};
    struct stat moved {};
    const bool taken = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1 &&
                       (Before("rename"), true) && RenameNoReplace(spare.c_str(), path.c_str()) == 0;
    spareTaken = taken;
    if (taken && ::lstat(path.c_str(), &moved) == 0 && moved.st_ino == opened.st_ino && moved.st_dev == opened.st_dev) {
        // Shortened only when the new bytes are fewer: a cut to zero would make ext4 write the
        // file out at its close.
        if (static_cast<std::uint64_t>(opened.st_size) > bytes.size() && (Before("truncate"), true) &&
            ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        return FinishWrite(fd, path, bytes, sync, error);
    }
    if (fd >= 0) ::close(fd);
    return WriteDurably(path, bytes, sync, error);
}

bool SyncFile(const std::filesystem::path& path, std::string& error) {
    Before("fsync");
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced) error = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return synced;
}

bool RemoveFile(const std::filesystem::path& path, std::string& error) {
    Before("unlink");
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = std::strerror(errno);
    return false;
}

MoveResult MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& error) {
    auto failed = [&error] {
        if (errno == ENOENT) return MoveResult::SourceMissing;
        if (errno == EEXIST) return MoveResult::TargetExists;
        error = std::strerror(errno);
        return MoveResult::Failed;
    };
    // Never a plain rename: it would replace a file that appeared meanwhile.
    Before("rename");
    if (RenameNoReplace(from.c_str(), to.c_str()) == 0) return MoveResult::Moved;
    if (errno != EINVAL && errno != ENOSYS) return failed();
    // A file system without that kind of rename: link + unlink (files only).
    Before("link");
    if (::link(from.c_str(), to.c_str()) != 0) return failed();
    Before("unlink");
    ::unlink(from.c_str());
    return MoveResult::Moved;
}

bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    Before("rename");
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = std::strerror(errno);
    return false;
}

std::string MoveAside(const std::filesystem::path& path) {
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) continue;
        std::string why;
        switch (MoveWithoutReplacing(path, aside, why)) {
        case MoveResult::Moved: return aside.string();
        case MoveResult::TargetExists: continue;
        case MoveResult::SourceMissing:
        case MoveResult::Failed: return {};
        }
    }
    return {};
}

std::string SetAsideUnlessAFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return {};
    return MoveAside(path);
}

void SetOperationHook(OperationHook hook) { operationHook = hook; }

} // namespace files
