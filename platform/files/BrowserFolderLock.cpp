#include "platform/files/FolderLock.h"

#include <emscripten.h>

namespace files {

namespace {

// Taken by the page before the game starts (web/storage.js): one of the browser's Web Locks,
// held by one tab of the game's origin at a time, and let go when that tab closes.
EM_JS(int, StorageLocked, (), { return Module.turfStorage.locked ? 1 : 0; });

} // namespace

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path&, bool& busy, std::string& error) {
    busy = !StorageLocked();
    if (busy) {
        error = "the game is open in another tab";
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(-1));
}

// The page's lock is not tied to a folder.
bool FolderLock::Holds(const std::filesystem::path&) const { return true; }

FolderLock::~FolderLock() = default;

} // namespace files
