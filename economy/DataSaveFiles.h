#pragma once
#include <optional>

#include "economy/DataSave.h"
#include "economy/SavingFile.h"

// The game record "DataSave.dat" and the region record "DataSaveStateRegion.dat" (files
// "DataSave.dat.dat" and "DataSaveStateRegion.dat.dat" in the data folder).
inline constexpr const char* nameSaveGame = "DataSave.dat";
inline constexpr const char* nameSaveRegion = "DataSaveStateRegion.dat";

// The two records of one saved game, each absent when there is none.
struct SavedGame {
    std::optional<DataSave> game;
    std::optional<DataSaveStateRegion> region;

    bool operator==(const SavedGame&) const = default;
};

// The saved game: the newest pair of records (current files, backups, or the temporary files of
// a commit cut short between putting its two files in place) that one commit wrote,
// so that a save cut short between its two files loads the save before it. Records of older
// versions (no commit number) load each from its current file, else its backup. Damaged files are
// moved aside; members that had to be defaulted or clamped are named on one log line. A record
// with no whole file left is read as far as it can be (the bad members take their defaults) and
// the player is told; a region record without its game record is none.
SavedGame ReadSavedGame(const SavePlace& place);
inline std::optional<DataSave> ReadGameRecord(const SavePlace& place) { return ReadSavedGame(place).game; }
inline std::optional<DataSaveStateRegion> ReadRegionRecord(const SavePlace& place) { return ReadSavedGame(place).region; }

// Writes both records as one commit: both get the next commit number, and both new files are
// written (as temporary files) before either is put in place, so that a kill or a failed write at
// any point leaves the old pair or the new one on disk, whatever the files read like at start.
// False (with a log line) when a write failed.
bool CommitSavedGame(const SavePlace& place, DataSave game, DataSaveStateRegion region);

// A commit in two halves, for a saver that keeps the disk off the frame. WriteCommit writes both
// new files (numbered, not yet flushed): from then on a killed game leaves the new pair, since
// what a process wrote outlives it. FinishCommit flushes them to the disk and puts them in place,
// so a power cut leaves the old pair or the new. Nothing else may touch the saves' files between
// the two. CommitSavedGame is both at once.
struct WrittenCommit {
    SavingFile::Pending game, region;
};
std::optional<WrittenCommit> WriteCommit(const SavePlace& place, DataSave game, DataSaveStateRegion region);
bool FinishCommit(const SavePlace& place, const WrittenCommit& written);

// One record's file written on its own, as it is (tests plant records of older versions with them).
bool WriteGameRecord(const SavePlace& place, const DataSave& record);
bool WriteRegionRecord(const SavePlace& place, const DataSaveStateRegion& record);
