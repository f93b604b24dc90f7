#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace files {

// An exclusive hold on a folder for as long as the object lives, so that two runs of the game
// never share one data folder. The lock is on the folder itself: taking it writes nothing, and the
// system drops it when the process ends, however it ends.
class FolderLock {
public:
    // The lock, or null with `error` set: `busy` tells another process holds it.
    static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder, bool& busy, std::string& error);
    // Whether the folder at `folder` is still the one locked: false once it was removed (and
    // perhaps made again), when the lock holds a folder no other run can find.
    bool Holds(const std::filesystem::path& folder) const;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    [[maybe_unused]] int fd_; // -1 in the browser, where the lock is the page's
};

} // namespace files
