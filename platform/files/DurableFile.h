#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// The few file operations that standard C++ lacks and saves need: writes that reach the disk,
// and moves that never replace a file.
namespace files {

// Writes `bytes` to a new file at `path`, flushed to the disk first when `sync` is set. Whatever
// stands at `path` beforehand (a stale file of a killed run, or a planted link) is removed, and the
// new file is created afresh without following links, so the bytes land only in `path` itself. On
// failure the partial file is removed and `error` says why.
bool WriteDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, bool sync,
                  std::string& error);

// Like WriteDurably, but on the blocks of the file at `spare` when that is a regular file with no
// other name: it is moved to `path` (never replacing anything there) and overwritten in place, so
// the file system rewrites blocks instead of freeing one file and making another. Otherwise it
// writes a new file as WriteDurably does. `spareTaken` says whether `spare` was moved. On failure
// nothing stands at `path`.
bool RewriteDurably(const std::filesystem::path& spare, const std::filesystem::path& path,
                    std::span<const std::uint8_t> bytes, bool sync, bool& spareTaken, std::string& error);

// Flushes the file at `path` (never a link) to the disk; false with `error` on failure.
bool SyncFile(const std::filesystem::path& path, std::string& error);

// Flushes a folder's entries (a rename into it) to the disk; failures are ignored.
void SyncFolder(const std::filesystem::path& folder);

// Removes the file (or link) at `path`; true when nothing stands there afterwards, else `error`
// says why (a folder is never removed).
bool RemoveFile(const std::filesystem::path& path, std::string& error);

// Moves a damaged file (or whatever stands at `path`) to the first free "<path>.damaged-<n>",
// never replacing anything; the new name, or empty when it could not be moved.
std::string MoveAside(const std::filesystem::path& path);

// Moves a folder, pipe, socket or device that stands at `path` aside as MoveAside does, since a
// write there would fail at every try; a regular file or a link (which a write replaces) stays.
// The new name, or empty when nothing was moved.
std::string SetAsideUnlessAFile(const std::filesystem::path& path);

// Renames `from` over `to`, replacing whatever file stands there; false with `error` on failure.
bool ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

enum class MoveResult { Moved, SourceMissing, TargetExists, Failed };

// Renames `from` to `to` only when `to` does not exist yet. A link is moved as the link itself.
// On Failed, `error` says why.
MoveResult MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// Called before each operation of this file that changes the disk (a create, write, sync, cut,
// rename or removal) with its name, so that a test can stop the process at any one of them. Unset,
// nothing is called.
using OperationHook = void (*)(const char* operation);
void SetOperationHook(OperationHook hook);

} // namespace files
