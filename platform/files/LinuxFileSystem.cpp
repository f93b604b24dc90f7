/*
 * Asks the kernel directly: renameat2 checks the target and renames in one atomic step, and a
 * folder is flushed through its own read-only descriptor.
 */
#include "platform/files/DurableFile.h"
#include "platform/files/RenameNoReplace.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace files {

int RenameNoReplace(const char* from, const char* to) { return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE); }

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace files
