#include "economy/SavingFile.h"

#include <system_error>

#include "economy/EconomyLog.h"
#include "platform/files/DurableFile.h"
#include "platform/files/RegularFile.h"

namespace fs = std::filesystem;

namespace SavingFile {
namespace {

// Saves are a few kilobytes (a few megabytes with the longest money texts a file may hold);
// anything larger is not one of ours.
constexpr std::size_t maxSaveBytes = 8u << 20;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

// Moves a damaged file to the first free "<path>.damaged-<n>"; the new name, or empty.
std::string MoveAside(const fs::path& path) {
  for (int n = 1; n < 100000; ++n) {
    fs::path aside = WithSuffix(path, ".damaged-" + std::to_string(n));
    if (files::KindOf(aside) != files::PathKind::Missing) continue;
    switch (files::MoveWithoutReplacing(path, aside)) {
      case files::MoveResult::Moved: return aside.string();
      case files::MoveResult::TargetExists: continue;
      case files::MoveResult::Failed: return {};
    }
  }
  return {};
}

}  // namespace

bool GetPathSave(const SavePlace& place, std::string_view nameSave, fs::path& filePath) {
  filePath = place.folder / (std::string(nameSave) + ".dat");
  return files::KindOf(filePath) != files::PathKind::Missing ||
         files::KindOf(WithSuffix(filePath, ".bak")) != files::PathKind::Missing;
}

bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes) {
  fs::path path;
  GetPathSave(place, nameSave, path);
  const fs::path temporary = WithSuffix(path, ".tmp");
  const fs::path backup = WithSuffix(path, ".bak");
  std::error_code error;
  fs::create_directories(place.folder, error);
  auto failed = [&](const std::string& line) {
    EconomyLog(line);
    place.health->writeFailed = true;
    return false;
  };

  std::string why;
  if (!files::WriteDurably(temporary, bytes, place.syncWrites, why))
    return failed("could not write save " + path.string() + ": " + why +
                  "; the previous save is kept and the next save tries again");
  // The current file is whole (it was written this way); it becomes the backup, unless it read
  // only with defaults: then the backup is the better file and stays. Between the two renames
  // only the backup exists, and loading falls back to it.
  const bool keepBackup = place.health->readWithDefaults.contains(std::string(nameSave));
  if (!keepBackup && files::KindOf(path) == files::PathKind::Regular) {
    fs::rename(path, backup, error);
    if (error) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return failed("could not keep a backup of " + path.string() + ": " + error.message() +
                    "; the previous save is kept");
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return failed("could not replace save " + path.string() + ": " + error.message() +
                  (keepBackup ? "; the previous save is kept" : "; the previous save stays as the backup"));
  }
  if (place.syncWrites) files::SyncFolder(place.folder);
  return true;
}

bool Load(const SavePlace& place, std::string_view nameSave,
          const std::function<bool(std::span<const std::uint8_t>, std::string& why)>& accept) {
  fs::path path;
  GetPathSave(place, nameSave, path);
  const fs::path backup = WithSuffix(path, ".bak");
  std::string report;  // one log line for the whole load
  std::string movedTo;
  bool loaded = false;
  for (const fs::path& candidate : {path, backup}) {
    if (files::KindOf(candidate) == files::PathKind::Missing) continue;
    std::string why;
    std::optional<std::string> bytes = files::ReadRegularFile(candidate, maxSaveBytes, why);
    if (bytes) {
      std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
      if (accept(view, why)) {
        if (!report.empty()) report += "; loaded " + candidate.string();
        loaded = true;
        break;
      }
    }
    std::string aside = MoveAside(candidate);
    if (movedTo.empty()) movedTo = aside;
    if (!report.empty()) report += "; ";
    report += "save file " + candidate.string() + (bytes ? " is damaged" : " cannot be read") +
              (why.empty() ? "" : " (" + why + ")") + "; " +
              (aside.empty() ? "it could not be moved aside and is left in place" : "moved aside to " + aside);
  }
  if (!report.empty()) {
    EconomyLog(loaded ? report : report + "; starting from the defaults");
    if (!place.health->setAside && !movedTo.empty()) {
      // The player is told where it went: a full path, whatever form the folder was given in.
      std::error_code error;
      fs::path full = fs::absolute(movedTo, error);
      place.health->setAside = SaveHealth::SetAside{error ? movedTo : full.string(), loaded};
    }
  }
  return loaded;
}

}  // namespace SavingFile
