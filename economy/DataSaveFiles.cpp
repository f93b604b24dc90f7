/*
 * Joins the BSON codec to SavingFile's file handling for the two saved records. Both readers go
 * through one template and differ only in record type, file name and decoder; the writers encode
 * the whole record first and return SavingFile's answer.
 */
#include "economy/DataSaveFiles.h"

#include "economy/DataSaveBson.h"
#include "economy/EconomyLog.h"

namespace {

template <class Record, class Decode>
std::optional<Record> Read(const SavePlace& place, const char* name, Decode decode) {
    Record record;
    std::vector<std::string> repaired;
    bool found = SavingFile::Load(place, name, [&](std::span<const std::uint8_t> bytes, std::string& why) {
        // Load can go on to the backup after a damaged file, so names noted for the rejected bytes
        // must not be reported for the next ones.
        repaired.clear();
        if (decode(bytes, record, repaired)) return true;
        if (!repaired.empty()) why = "cannot read " + repaired.front();
        return false;
    });
    if (!found) return std::nullopt;
    // Repairs do not fail the read: they are logged and the file's name goes into the shared
    // health.
    if (!repaired.empty()) {
        std::string line = std::string("save ") + name + ": defaulted or clamped members:";
        for (const std::string& member : repaired) line += " " + member;
        EconomyLog(line);
        place.health->readWithDefaults.insert(name);
    }
    return record;
}

} // namespace

std::optional<DataSave> ReadGameRecord(const SavePlace& place) {
    return Read<DataSave>(place, nameSaveGame, DecodeDataSave);
}

std::optional<DataSaveStateRegion> ReadRegionRecord(const SavePlace& place) {
    return Read<DataSaveStateRegion>(place, nameSaveRegion, DecodeDataSaveStateRegion);
}

bool WriteGameRecord(const SavePlace& place, const DataSave& record) {
    return SavingFile::Save(place, nameSaveGame, EncodeDataSave(record));
}

bool WriteRegionRecord(const SavePlace& place, const DataSaveStateRegion& record) {
    return SavingFile::Save(place, nameSaveRegion, EncodeDataSaveStateRegion(record));
}
