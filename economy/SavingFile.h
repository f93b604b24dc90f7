#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "economy/DeviceClock.h"

// Where saves live and what time it is: the persistent data folder (given by the engine) and
// the device clock.
struct SavePlace {
  std::filesystem::path folder;
  DeviceClock clock = SystemDeviceTime;
  // Flush every write to the disk before it replaces the old file. Only throw-away data folders
  // (simulations, benchmarks) turn this off.
  bool syncWrites = true;
};

// Whole-file saves that are never lost. A record named N lives in "N.dat" in the folder:
// - a write goes to "N.dat.tmp", is flushed and fsynced, the current file becomes the backup
//   "N.dat.bak", and the new file is renamed into place (then the folder is fsynced);
// - a failed write (a full disk) removes the temporary file and leaves the old files as they were;
// - a file that does not read back as a record is moved aside to "N.dat.damaged-<n>" (never
//   deleted or overwritten), one log line says so, and the backup is tried.
namespace SavingFile {

// folder / (nameSave + ".dat"); whether that file (or its backup) exists.
bool GetPathSave(const SavePlace& place, std::string_view nameSave, std::filesystem::path& filePath);

// Writes the bytes as the new save; false (with a log line) when the write failed.
bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes);

// Hands the bytes of the saved file, else of its backup, to `accept` until it takes one. False
// when there is no usable file: the first start, or every file found was moved aside.
bool Load(const SavePlace& place, std::string_view nameSave,
          const std::function<bool(std::span<const std::uint8_t>)>& accept);

}  // namespace SavingFile
