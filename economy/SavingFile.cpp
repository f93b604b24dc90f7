#include "economy/SavingFile.h"

#include <system_error>

#include "economy/DataSaveBson.h"
#include "economy/EconomyLog.h"
#include "platform/files/DurableFile.h"
#include "platform/files/RegularFile.h"

namespace fs = std::filesystem;

namespace SavingFile {
namespace {

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

} // namespace

bool GetPathSave(const SavePlace& place, std::string_view nameSave, fs::path& filePath) {
    filePath = place.folder / (std::string(nameSave) + ".dat");
    return files::KindOf(filePath) != files::PathKind::Missing ||
           files::KindOf(WithSuffix(filePath, ".bak")) != files::PathKind::Missing;
}

bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes) {
    const fs::path path = place.folder / (std::string(nameSave) + ".dat");
    const fs::path temporary = WithSuffix(path, ".tmp");
    const fs::path backup = WithSuffix(path, ".bak");
    SaveHealth& health = *place.health;
    auto failed = [&](const std::string& line) {
        EconomyLog(line);
        health.writeFailed = true;
        return false;
    };
    auto discard = [&] {
        std::string ignored;
        files::RemoveFile(temporary, ignored);
    };

    // The current file is whole (it was written this way); it becomes the backup, unless it read
    // only with defaults or the game came from the backup: then the backup is the better file and
    // stays, and the new file replaces the current one in one rename.
    const bool keepBackup = health.readWithDefaults.contains(std::string(nameSave)) ||
                            health.backupLoaded.contains(std::string(nameSave));
    // A failed save below leaves the current file as it was, or gone: an own file stays one.
    const bool own = health.currentIsOwn.contains(nameSave);
    const bool rotate = !keepBackup && (own || files::KindOf(path) == files::PathKind::Regular);
    // The old backup is discarded by the rotation anyway: the new file is written on its blocks.
    bool backupTaken = false;
    auto write = [&](std::string& why) {
        return rotate ? files::RewriteDurably(backup, temporary, bytes, place.syncWrites, backupTaken, why)
                      : files::WriteDurably(temporary, bytes, place.syncWrites, why);
    };
    std::string why;
    bool written = write(why);
    if (!written && files::KindOf(place.folder) == files::PathKind::Missing) {
        // The folder is made at start; only a folder removed meanwhile is made again here.
        std::error_code ignored;
        fs::create_directories(place.folder, ignored);
        written = write(why);
    }
    if (!written)
        return failed("could not write save " + path.string() + ": " + why +
                      "; the previous save is kept and the next save tries again");

    if (!rotate) {
        if (!files::ReplaceFile(temporary, path, why)) {
            discard();
            return failed("could not replace save " + path.string() + ": " + why + "; the previous save is kept");
        }
    } else {
        // No rename replaces a file here: ext4 writes a file renamed over another out at once (its
        // guard for programs that never sync), which would make every save wait for the disk. So the
        // old backup goes first (its blocks now hold the new file), then the current file takes its
        // name, then the new file takes the current one's. At every step a whole record is on disk:
        // the current file until it has become the backup, the backup until the new file is in place
        // (loading falls back to it).
        if (!backupTaken && !files::RemoveFile(backup, why)) {
            discard();
            return failed("could not keep a backup of " + path.string() + ": " + why + "; the previous save is kept");
        }
        switch (files::MoveWithoutReplacing(path, backup, why)) {
        case files::MoveResult::Moved:
        case files::MoveResult::SourceMissing: break; // removed meanwhile: nothing to keep
        case files::MoveResult::TargetExists: why = "another file took the backup's name"; [[fallthrough]];
        case files::MoveResult::Failed:
            discard();
            return failed("could not keep a backup of " + path.string() + ": " + why + "; the previous save is kept");
        }
        const files::MoveResult placed = files::MoveWithoutReplacing(temporary, path, why);
        if (placed != files::MoveResult::Moved) {
            if (placed == files::MoveResult::TargetExists) why = "another file took the save's name";
            if (placed == files::MoveResult::SourceMissing) why = "the new file was removed before it was in place";
            discard();
            return failed("could not replace save " + path.string() + ": " + why +
                          "; the previous save stays as the backup");
        }
    }
    if (place.syncWrites) files::SyncFolder(place.folder);
    health.currentIsOwn.insert(std::string(nameSave));
    // The new file is the game's own and whole: the next save may keep it as the backup.
    health.backupLoaded.erase(std::string(nameSave));
    return true;
}

std::string Load(const SavePlace& place, std::string_view nameSave,
                 const std::function<bool(std::span<const std::uint8_t>, Slot, std::string& why)>& accept) {
    fs::path path;
    GetPathSave(place, nameSave, path);
    const fs::path backup = WithSuffix(path, ".bak");
    std::string report; // one log line for the whole load
    std::string movedTo;
    place.health->currentIsOwn.erase(std::string(nameSave));
    // Nothing is read from the temporary file, but a folder or pipe there would fail every save.
    const fs::path temporary = WithSuffix(path, ".tmp");
    if (std::string aside = files::SetAsideUnlessAFile(temporary); !aside.empty())
        report = temporary.string() + " is not a file; moved aside to " + aside;
    for (const auto& [candidate, slot] : {std::pair{path, Slot::current}, std::pair{backup, Slot::backup}}) {
        if (files::KindOf(candidate) == files::PathKind::Missing) continue;
        std::string why;
        std::optional<std::string> bytes = files::ReadRegularFile(candidate, kMaxRecordBytes, why);
        if (bytes) {
            std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
            if (accept(view, slot, why)) {
                // A regular file (the read checked it) that reads whole: the next save may rotate it.
                if (slot == Slot::current) place.health->currentIsOwn.insert(std::string(nameSave));
                continue;
            }
        }
        std::string aside = files::MoveAside(candidate);
        if (movedTo.empty() && !aside.empty()) {
            // The player is told where it went: a full path, whatever form the folder was given in.
            std::error_code error;
            fs::path full = fs::absolute(aside, error);
            movedTo = error ? aside : full.string();
        }
        if (!report.empty()) report += "; ";
        report += "save file " + candidate.string() + (bytes ? " is damaged" : " cannot be read") +
                  (why.empty() ? "" : " (" + why + ")") + "; " +
                  (aside.empty() ? "it could not be moved aside and is left in place" : "moved aside to " + aside);
    }
    if (!report.empty()) EconomyLog(report);
    return movedTo;
}

} // namespace SavingFile
