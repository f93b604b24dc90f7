#pragma once

namespace files {

// rename(2) that fails with EEXIST instead of replacing a file at `to`; -1 and errno on failure
// (EINVAL or ENOSYS where the file system has no such rename). The system's own call on Linux
// (LinuxFileSystem.cpp), a look and a rename in the browser (BrowserFileSystem.cpp).
int RenameNoReplace(const char* from, const char* to);

} // namespace files
