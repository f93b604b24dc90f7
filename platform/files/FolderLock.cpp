/*
 * Holds a folder by an exclusive flock on its own descriptor, which the returned object owns until
 * its destructor closes it.
 */
#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, bool& busy, std::string& error) {
    busy = false;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB makes a held lock fail at once with EWOULDBLOCK. Both errno reads come before
        // close, which could overwrite it.
        busy = errno == EWOULDBLOCK;
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

bool FolderLock::Holds(const std::filesystem::path& folder) const {
    struct stat locked {};
    struct stat there {};
    // Inode numbers repeat across devices, so both must match.
    return ::fstat(fd_, &locked) == 0 && ::stat(folder.c_str(), &there) == 0 && locked.st_ino == there.st_ino &&
           locked.st_dev == there.st_dev;
}

FolderLock::~FolderLock() { ::close(fd_); }

} // namespace files
