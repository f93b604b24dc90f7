#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "economy/DeviceClock.h"
#include "economy/SaveHealth.h"

// Where saves live and what time it is: the persistent data folder (given by the engine) and
// the device clock.
struct SavePlace {
    std::filesystem::path folder;
    DeviceClock clock = SystemDeviceTime;
    // Flush every write to the disk before it replaces the old file. Only throw-away data folders
    // (simulations, benchmarks) turn this off.
    bool syncWrites = true;
    // Shared by every copy of the place: what went wrong with the saves in this run.
    std::shared_ptr<SaveHealth> health = std::make_shared<SaveHealth>();
    // The boot-time clock that measures absences on the same start of the device; unset, absences
    // go by `clock` alone.
    BootClock bootClock = nullptr;
    // Run before each commit: makes sure the folder is there and still the run's own (one removed
    // while the game runs is made again and locked again). It stops the game by throwing when
    // another run holds the folder now. Unset, a removed folder is only made again.
    std::function<void()> keepFolder = nullptr;

    // The boot-time clock's reading, when there is one.
    std::optional<BootStamp> boot() const {
        if (!bootClock) return std::nullopt;
        BootStamp stamp = bootClock();
        if (stamp.bootId.empty()) return std::nullopt;
        return stamp;
    }
};

// Whole-file saves that are never lost. A record named N lives in "N.dat" in the folder:
// - a write goes to "N.dat.tmp" (the old backup "N.dat.bak" moved there and overwritten when it
//   is a regular file with no other name, else created afresh; never through a link), is flushed
//   and fsynced, the current file becomes the backup, and the new file
//   is renamed into place (then the folder is fsynced); no rename replaces a file, and at every
//   step the current file or the backup is whole. A current file that loaded with defaulted members is replaced without
//   becoming the backup, so the backup stays the last file that read whole;
// - a failed write (a full disk) removes the temporary file and leaves the current file, or the
//   backup when the failure came after the rotation, as it was;
// - a file that does not read back as a record (or is no regular file) is moved aside to
//   "N.dat.damaged-<n>" (never deleted or overwritten), and one log line says so; so is a folder,
//   pipe or device at the temporary file's name, found when the record is read at start.
// Failed writes and files moved aside are noted in the place's health.
namespace SavingFile {

// folder / (nameSave + ".dat"); whether that file (or its backup) exists.
bool GetPathSave(const SavePlace& place, std::string_view nameSave, std::filesystem::path& filePath);

// Writes the bytes as the new save; false (with a log line) when the write failed.
bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes);

// A save in two steps, for records that commit together: Prepare writes and flushes the new file
// "N.dat.tmp" (the old backup's blocks taken as Save takes them), Place puts it where Save would,
// and Discard removes it when the commit cannot go on. False (with a log line) on failure.
struct Pending {
    std::string name;
    bool rotate = false;      // the current file becomes the backup
    bool backupTaken = false; // the new file was written on the old backup's blocks
};
bool Prepare(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes, Pending& pending);
bool Place(const SavePlace& place, const Pending& pending);
// Flushes a prepared file that was written without (a place that does not sync writes) to the disk.
bool Flush(const SavePlace& place, const Pending& pending);
void Discard(const SavePlace& place, const Pending& pending);

enum class Slot { current, backup, temporary };

// Hands the bytes of a whole temporary file (a commit that stopped before it was put in place),
// then of the saved file, then of its backup, to `accept` (when it refuses one, it may say why in
// a few words); each saved file or backup it refuses is moved aside, a temporary file never. The
// full path the first of them went to, or empty.
std::string Load(const SavePlace& place, std::string_view nameSave,
                 const std::function<bool(std::span<const std::uint8_t>, Slot, std::string& why)>& accept);

} // namespace SavingFile
