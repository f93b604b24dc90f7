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

namespace {

struct Names {
    fs::path path, temporary, backup;
    explicit Names(const SavePlace& place, std::string_view nameSave)
        : path(place.folder / (std::string(nameSave) + ".dat")), temporary(WithSuffix(path, ".tmp")),
          backup(WithSuffix(path, ".bak")) {}
};

bool Failed(const SavePlace& place, const std::string& line) {
    EconomyLog(line);
    place.health->writeFailed = true;
    return false;
}

} // namespace

bool Prepare(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes, Pending& pending) {
    const Names names(place, nameSave);
    SaveHealth& health = *place.health;
    pending = Pending{std::string(nameSave)};
    // The current file is whole (it was written this way); it becomes the backup, unless it read
    // only with defaults or the game came from the backup: then the backup is the better file and
    // stays, and the new file replaces the current one in one rename.
    const bool keepBackup = health.readWithDefaults.contains(pending.name) || health.backupLoaded.contains(pending.name);
    // A failed save below leaves the current file as it was, or gone: an own file stays one.
    const bool own = health.currentIsOwn.contains(nameSave);
    pending.rotate = !keepBackup && (own || files::KindOf(names.path) == files::PathKind::Regular);
    // The old backup is discarded by the rotation anyway: the new file is written on its blocks.
    auto write = [&](std::string& why) {
        return pending.rotate ? files::RewriteDurably(names.backup, names.temporary, bytes, place.syncWrites,
                                                      pending.backupTaken, why)
                              : files::WriteDurably(names.temporary, bytes, place.syncWrites, why);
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
        return Failed(place, "could not write save " + names.path.string() + ": " + why +
                                 "; the previous save is kept and the next save tries again");
    return true;
}

bool Place(const SavePlace& place, const Pending& pending) {
    const Names names(place, pending.name);
    std::string why;
    if (!pending.rotate) {
        if (!files::ReplaceFile(names.temporary, names.path, why)) {
            Discard(place, pending);
            return Failed(place, "could not replace save " + names.path.string() + ": " + why +
                                     "; the previous save is kept");
        }
    } else {
        // No rename replaces a file here: ext4 writes a file renamed over another out at once (its
        // guard for programs that never sync), which would make every save wait for the disk. So the
        // old backup goes first (its blocks now hold the new file), then the current file takes its
        // name, then the new file takes the current one's. At every step a whole record is on disk:
        // the current file until it has become the backup, the backup until the new file is in place
        // (loading falls back to it).
        if (!pending.backupTaken && !files::RemoveFile(names.backup, why)) {
            Discard(place, pending);
            return Failed(place, "could not keep a backup of " + names.path.string() + ": " + why +
                                     "; the previous save is kept");
        }
        switch (files::MoveWithoutReplacing(names.path, names.backup, why)) {
        case files::MoveResult::Moved:
        case files::MoveResult::SourceMissing: break; // removed meanwhile: nothing to keep
        case files::MoveResult::TargetExists: why = "another file took the backup's name"; [[fallthrough]];
        case files::MoveResult::Failed:
            Discard(place, pending);
            return Failed(place, "could not keep a backup of " + names.path.string() + ": " + why +
                                     "; the previous save is kept");
        }
        const files::MoveResult placed = files::MoveWithoutReplacing(names.temporary, names.path, why);
        if (placed != files::MoveResult::Moved) {
            if (placed == files::MoveResult::TargetExists) why = "another file took the save's name";
            if (placed == files::MoveResult::SourceMissing) why = "the new file was removed before it was in place";
            Discard(place, pending);
            return Failed(place, "could not replace save " + names.path.string() + ": " + why +
                                     "; the previous save stays as the backup");
        }
    }
    if (place.syncWrites) files::SyncFolder(place.folder);
    SaveHealth& health = *place.health;
    health.currentIsOwn.insert(pending.name);
    // The new file is the game's own and whole: the next save may keep it as the backup.
    health.backupLoaded.erase(pending.name);
    return true;
}

bool Flush(const SavePlace& place, const Pending& pending) {
    const Names names(place, pending.name);
    std::string why;
    if (files::SyncFile(names.temporary, why)) return true;
    return Failed(place, "could not write save " + names.path.string() + ": " + why +
                             "; the previous save is kept and the next save tries again");
}

void Discard(const SavePlace& place, const Pending& pending) {
    std::string ignored;
    files::RemoveFile(Names(place, pending.name).temporary, ignored);
}

bool Save(const SavePlace& place, std::string_view nameSave, std::span<const std::uint8_t> bytes) {
    Pending pending;
    return Prepare(place, nameSave, bytes, pending) && Place(place, pending);
}

std::string Load(const SavePlace& place, std::string_view nameSave,
                 const std::function<bool(std::span<const std::uint8_t>, Slot, std::string& why)>& accept) {
    fs::path path;
    GetPathSave(place, nameSave, path);
    const fs::path backup = WithSuffix(path, ".bak");
    std::string report; // one log line for the whole load
    std::string movedTo;
    place.health->currentIsOwn.erase(std::string(nameSave));
    // A folder or pipe at the temporary file's name would fail every save.
    const fs::path temporary = WithSuffix(path, ".tmp");
    if (std::string aside = files::SetAsideUnlessAFile(temporary); !aside.empty())
        report = temporary.string() + " is not a file; moved aside to " + aside;
    // A file of a commit cut short before it was put in place: offered as it is, never moved aside
    // (one cut short in its writing is expected after a kill), and removed by the next save.
    if (files::KindOf(temporary) == files::PathKind::Regular) {
        std::string why;
        if (std::optional<std::string> bytes = files::ReadRegularFile(temporary, kMaxRecordBytes, why))
            accept({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, Slot::temporary, why);
    }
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
