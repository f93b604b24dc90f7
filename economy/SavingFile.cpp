#include "economy/SavingFile.h"

// The one file of the economy that talks to the operating system: standard C++ has no fsync.
// It moves behind the platform's file interface once there is one.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "economy/EconomyLog.h"
#include "platform/files/DurableFile.h"

namespace fs = std::filesystem;

namespace SavingFile {
namespace {

// Saves are a few kilobytes; anything far larger is not one of ours.
constexpr std::uintmax_t maxSaveBytes = 64u << 20;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(path, error);
  if (error || size > maxSaveBytes) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<std::size_t>(in.gcount()) == bytes.size();
}

// Moves a damaged file to the first free "<path>.damaged-<n>"; the new name, or empty.
std::string MoveAside(const fs::path& path) {
  for (int n = 1; n < 100000; ++n) {
    fs::path aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    std::error_code error;
    if (fs::exists(aside, error) || error) continue;
    if (files::MoveWithoutReplacing(path, aside)) return aside.string();
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

bool GetPathSave(const SavePlace& place, std::string_view nameSave, fs::path& filePath) {
  filePath = place.folder / (std::string(nameSave) + ".dat");
  std::error_code error;
  return fs::exists(filePath, error) || fs::exists(WithSuffix(filePath, ".bak"), error);
}

bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes) {
  fs::path path;
  GetPathSave(place, nameSave, path);
  const fs::path temporary = WithSuffix(path, ".tmp");
  const fs::path backup = WithSuffix(path, ".bak");
  std::error_code error;
  fs::create_directories(place.folder, error);

  std::string why;
  if (!files::WriteDurably(temporary, bytes, place.syncWrites, why)) {
    EconomyLog("could not write save " + path.string() + ": " + why +
               "; the previous save is kept and the next save tries again");
    return false;
  }
  // The current file is whole (it was written this way); it becomes the backup. Between the two
  // renames only the backup exists, and loading falls back to it.
  if (fs::exists(path, error)) {
    fs::rename(path, backup, error);
    if (error) {
      fs::remove(temporary, error);
      EconomyLog("could not keep a backup of " + path.string() + ": " + error.message() +
                 "; the previous save is kept");
      return false;
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    EconomyLog("could not replace save " + path.string() + ": " + error.message() +
               "; the previous save stays as the backup");
    fs::remove(temporary, error);
    return false;
  }
  if (place.syncWrites) files::SyncFolder(place.folder);
  return true;
}

bool Load(const SavePlace& place, std::string_view nameSave,
          const std::function<bool(std::span<const std::uint8_t>)>& accept) {
  fs::path path;
  GetPathSave(place, nameSave, path);
  const fs::path backup = WithSuffix(path, ".bak");
  std::string report;  // one log line for the whole load
  bool loaded = false;
  for (const fs::path& candidate : {path, backup}) {
    std::error_code error;
    if (!fs::exists(candidate, error)) continue;
    std::vector<std::uint8_t> bytes;
    if (ReadFile(candidate, bytes) && accept(bytes)) {
      if (!report.empty()) report += "; loaded " + candidate.string();
      loaded = true;
      break;
    }
    std::string aside = MoveAside(candidate);
    if (!report.empty()) report += "; ";
    report += "save file " + candidate.string() + " is damaged; " +
              (aside.empty() ? "it could not be moved aside and is left in place" : "moved aside to " + aside);
  }
  if (!report.empty()) EconomyLog(loaded ? report : report + "; starting from the defaults");
  return loaded;
}

}  // namespace SavingFile
