#pragma once
#include <optional>

#include "economy/DataSave.h"
#include "economy/SavingFile.h"

// The game record "DataSave.dat" and the region record "DataSaveStateRegion.dat" (files
// "DataSave.dat.dat" and "DataSaveStateRegion.dat.dat" in the data folder).
inline constexpr const char* nameSaveGame = "DataSave.dat";
inline constexpr const char* nameSaveRegion = "DataSaveStateRegion.dat";

// The saved record, or none at a first start. Damaged files are moved aside (the backup is used);
// members that had to be defaulted or clamped are named on one log line.
std::optional<DataSave> ReadGameRecord(const SavePlace& place);
std::optional<DataSaveStateRegion> ReadRegionRecord(const SavePlace& place);

bool WriteGameRecord(const SavePlace& place, const DataSave& record);
bool WriteRegionRecord(const SavePlace& place, const DataSaveStateRegion& record);
