// Any bytes given to the save reader: no crash, and whatever it accepts writes back as a record
// that reads back identically.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "economy/DataSaveBson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    std::vector<std::string> repaired;
    DataSave game;
    if (DecodeDataSave(bytes, game, repaired)) {
        DataSave again;
        if (!DecodeDataSave(EncodeDataSave(game), again, repaired) || !(again == game)) std::abort();
    }
    DataSaveStateRegion region;
    if (DecodeDataSaveStateRegion(bytes, region, repaired)) {
        DataSaveStateRegion again;
        if (!DecodeDataSaveStateRegion(EncodeDataSaveStateRegion(region), again, repaired) || !(again == region))
            std::abort();
    }
    // What a start keeps of a damaged file with no backup: any bytes, no crash.
    DataSave partly;
    DecodeDataSave(bytes, partly, repaired, Reading::whatCanBeRead);
    DataSaveStateRegion partlyRegion;
    DecodeDataSaveStateRegion(bytes, partlyRegion, repaired, Reading::whatCanBeRead);
    return 0;
}
