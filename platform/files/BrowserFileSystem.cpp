#include "platform/files/DurableFile.h"
#include "platform/files/RenameNoReplace.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace files {

namespace {

// The page's storage (web/storage.js): the data folder lives in memory and is copied to the
// browser's IndexedDB by a flush, which runs in the background and is coalesced while one is
// under way.
EM_JS(void, FlushStorage, (), { Module.turfStorage.flush(); });

} // namespace

int RenameNoReplace(const char* from, const char* to) {
    // The page is the only writer of its file system (a second tab never writes), so nothing
    // can come between the look and the rename.
    struct stat existing {};
    if (::lstat(to, &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
}

// A save is kept in IndexedDB, where it outlives the page, once its folder is flushed there.
void SyncFolder(const std::filesystem::path&) { FlushStorage(); }

} // namespace files
