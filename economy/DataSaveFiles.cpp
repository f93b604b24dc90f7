#include "economy/DataSaveFiles.h"

#include <algorithm>

#include "economy/DataSaveBson.h"
#include "economy/EconomyLog.h"
#include "platform/files/DurableFile.h"
#include "platform/files/RegularFile.h"

namespace {

template <class Record>
struct Candidate {
    Record record = Record();
    SavingFile::Slot slot = SavingFile::Slot::current;
    std::vector<std::string> repaired;
};

// What one record's files hold: those that read (current first) and the bytes of the first one
// that did not, for a reading of what is left.
template <class Record>
struct Found {
    std::vector<Candidate<Record>> usable;
    std::optional<std::vector<std::uint8_t>> damaged;
    std::string movedTo;
};

template <class Record, class Decode>
Found<Record> ReadAll(const SavePlace& place, const char* name, Decode decode) {
    Found<Record> found;
    found.movedTo = SavingFile::Load(
        place, name, [&](std::span<const std::uint8_t> bytes, SavingFile::Slot slot, std::string& why) {
            Candidate<Record> candidate;
            candidate.slot = slot;
            if (decode(bytes, candidate.record, candidate.repaired, Reading::whole)) {
                // A temporary file counts only as one record of a whole commit, so it needs a number.
                if (slot == SavingFile::Slot::temporary && !candidate.record.commitNumber) return false;
                found.usable.push_back(std::move(candidate));
                return true;
            }
            if (slot == SavingFile::Slot::temporary) return false;
            if (!candidate.repaired.empty())
                why = candidate.repaired.front() == "checksum" ? "its checksum does not match"
                                                                : "cannot read " + candidate.repaired.front();
            if (!found.damaged) found.damaged.emplace(bytes.begin(), bytes.end());
            return false;
        });
    return found;
}

// The record to use; with no usable file, what can be read of the damaged one.
template <class Record, class Decode>
std::optional<Candidate<Record>> Take(const SavePlace& place, const char* name, Found<Record>& found,
                                      std::optional<std::size_t> chosen, Decode decode) {
    SaveHealth& health = *place.health;
    std::optional<Candidate<Record>> taken;
    bool partly = false;
    if (chosen) {
        taken = std::move(found.usable[*chosen]);
    } else if (found.damaged) {
        Candidate<Record> candidate;
        if (decode(*found.damaged, candidate.record, candidate.repaired, Reading::whatCanBeRead)) {
            taken = std::move(candidate);
            partly = true;
            EconomyLog(std::string("save ") + name + ": no whole file is left; what could be read of the damaged one is kept");
            // Its bytes stay under the record's name until a commit replaces them, so that a start
            // before that reads the same game again rather than none (the copy set aside stays too).
            std::filesystem::path path;
            SavingFile::GetPathSave(place, name, path);
            std::string why;
            if (!files::WriteDurably(path, *found.damaged, place.syncWrites, why))
                EconomyLog("save " + path.string() + ": could not be kept in place: " + why);
        }
    }
    if (!found.movedTo.empty() && !health.setAside)
        health.setAside = SaveHealth::SetAside{found.movedTo, chosen.has_value(), partly};
    if (!taken) return taken;
    if (!taken->repaired.empty()) {
        std::string line = std::string("save ") + name + ": defaulted or clamped members:";
        for (const std::string& member : taken->repaired) line += " " + member;
        EconomyLog(line);
        health.readWithDefaults.insert(name);
    }
    if (taken->slot == SavingFile::Slot::backup)
        health.backupLoaded.insert(name);
    else
        health.backupLoaded.erase(name);
    if (taken->slot == SavingFile::Slot::temporary)
        health.temporaryLoaded.insert(name);
    else
        health.temporaryLoaded.erase(name);
    return taken;
}

} // namespace

SavedGame ReadSavedGame(const SavePlace& place) {
    Found<DataSave> games = ReadAll<DataSave>(place, nameSaveGame, DecodeDataSave);
    Found<DataSaveStateRegion> regions = ReadAll<DataSaveStateRegion>(place, nameSaveRegion, DecodeDataSaveStateRegion);
    SaveHealth& health = *place.health;
    for (const auto& g : games.usable) health.lastCommit = std::max(health.lastCommit, g.record.commitNumber.value_or(0));
    for (const auto& r : regions.usable)
        health.lastCommit = std::max(health.lastCommit, r.record.commitNumber.value_or(0));

    // Files of older versions, or one record alone: each its first usable saved file or backup.
    auto firstSettled = [](const auto& usable) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < usable.size(); ++i)
            if (usable[i].slot != SavingFile::Slot::temporary) return i;
        return std::nullopt;
    };
    std::optional<std::size_t> game = firstSettled(games.usable);
    std::optional<std::size_t> region = firstSettled(regions.usable);
    std::optional<std::int64_t> newest;
    for (std::size_t g = 0; g < games.usable.size(); ++g)
        for (std::size_t r = 0; r < regions.usable.size(); ++r) {
            const auto& number = games.usable[g].record.commitNumber;
            if (number && number == regions.usable[r].record.commitNumber && (!newest || *number > *newest)) {
                newest = number;
                game = g;
                region = r;
            }
        }
    if (!newest && game && region && games.usable[*game].record.commitNumber)
        EconomyLog("save: no game record and region record of the same save are left; each file's newest is used");

    SavedGame saved;
    if (auto taken = Take(place, nameSaveGame, games, game, DecodeDataSave)) saved.game = std::move(taken->record);
    if (auto taken = Take(place, nameSaveRegion, regions, region, DecodeDataSaveStateRegion))
        saved.region = std::move(taken->record);
    // A region bought in a save whose game record never made it to disk is not the player's.
    const bool gameFileFound = games.damaged || !games.movedTo.empty();
    if (!saved.game && !gameFileFound && saved.region && saved.region->commitNumber) saved.region.reset();
    return saved;
}

std::optional<WrittenCommit> WriteCommit(const SavePlace& place, DataSave game, DataSaveStateRegion region) {
    if (place.keepFolder) place.keepFolder();
    SaveHealth& health = *place.health;
    const std::int64_t number = health.lastCommit + 1;
    game.commitNumber = number;
    region.commitNumber = number;
    const std::vector<std::uint8_t> gameBytes = EncodeDataSave(game);
    const std::vector<std::uint8_t> regionBytes = EncodeDataSaveStateRegion(region);
    if (gameBytes.size() > kMaxRecordBytes || regionBytes.size() > kMaxRecordBytes) {
        // The next start would refuse it and fall back on the backup this write pushes out.
        EconomyLog("save: a record larger than " + std::to_string(kMaxRecordBytes) +
                   " bytes is not written; the previous save is kept");
        health.writeFailed = true;
        return std::nullopt;
    }
    // A number once tried is never used again, so a half-written commit never pairs with the next.
    health.lastCommit = number;
    // A commit that stopped between its two files last time: its files go in place first.
    for (const char* name : {nameSaveGame, nameSaveRegion}) {
        if (!health.temporaryLoaded.contains(name)) continue;
        std::filesystem::path path;
        SavingFile::GetPathSave(place, name, path);
        if (!SavingFile::Place(place, {name, files::KindOf(path) == files::PathKind::Regular, false}))
            return std::nullopt;
        health.temporaryLoaded.erase(name);
    }
    // Both new files are written before either is put in place: until then the old pair is
    // untouched, and from then on the new pair is whole, under the temporary names or the saved
    // ones, whichever files were read with repairs or from a backup. They reach the disk later.
    SavePlace unflushed = place;
    unflushed.syncWrites = false;
    WrittenCommit written;
    if (!SavingFile::Prepare(unflushed, nameSaveGame, gameBytes, written.game)) return std::nullopt;
    if (!SavingFile::Prepare(unflushed, nameSaveRegion, regionBytes, written.region)) {
        SavingFile::Discard(place, written.game);
        return std::nullopt;
    }
    return written;
}

bool FinishCommit(const SavePlace& place, const WrittenCommit& written) {
    // Flushed before either is put in place: a power cut then leaves the old pair or the new.
    if (place.syncWrites && !(SavingFile::Flush(place, written.game) && SavingFile::Flush(place, written.region))) {
        SavingFile::Discard(place, written.game);
        SavingFile::Discard(place, written.region);
        return false;
    }
    return SavingFile::Place(place, written.game) && SavingFile::Place(place, written.region);
}

bool CommitSavedGame(const SavePlace& place, DataSave game, DataSaveStateRegion region) {
    const std::optional<WrittenCommit> written = WriteCommit(place, std::move(game), std::move(region));
    return written && FinishCommit(place, *written);
}

bool WriteGameRecord(const SavePlace& place, const DataSave& record) {
    return SavingFile::Save(place, nameSaveGame, EncodeDataSave(record));
}

bool WriteRegionRecord(const SavePlace& place, const DataSaveStateRegion& record) {
    return SavingFile::Save(place, nameSaveRegion, EncodeDataSaveStateRegion(record));
}
