#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
//   "N.dat.damaged-<n>" (never deleted or overwritten), one log line says so, and the backup is
//   tried.
// Failed writes and files moved aside are noted in the place's health.
namespace SavingFile {

// folder / (nameSave + ".dat"); whether that file (or its backup) exists.
bool GetPathSave(const SavePlace& place, std::string_view nameSave, std::filesystem::path& filePath);

// Writes the bytes as the new save; false (with a log line) when the write failed.
bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes);

// Hands the bytes of the saved file, else of its backup, to `accept` until it takes one (when it
// refuses, it may say why in a few words). False when there is no usable file: the first start,
// or every file found was moved aside.
bool Load(const SavePlace& place, std::string_view nameSave,
          const std::function<bool(std::span<const std::uint8_t>, std::string& why)>& accept);

} // namespace SavingFile
