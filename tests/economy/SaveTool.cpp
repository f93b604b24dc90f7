// Helper of the script tests: writes a sample save, saves in a loop, or loads what is on disk.
//   economy_save_tool sample <folder>   a full game and region record
//   economy_save_tool loop <folder>     saves money = 1, 2, 3 ... for ever in the game record and the
//                                       same number as the region's share timer, printing each number
//                                       once both are saved
//   economy_save_tool check <folder>    prints "<money> <share timer>" of the records on disk, and a
//                                       line for each file (current or backup) that does not read whole
//   economy_save_tool past-tutorial <folder>  a new game whose tutorial is over, saved now on the
//                                       system clock (a game started there has no absence to pay)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "economy/DataGame.h"
#include "economy/DataLoading.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveBson.h"
#include "economy/DataSaveFiles.h"
#include "economy/OnOffLineAutoSave_Mono.h"

namespace {

SavePlace PlaceAt(const char* folder) {
    SavePlace place;
    place.folder = folder;
    place.clock = [] { return DeviceTime(std::chrono::milliseconds(1'700'000'000'123)); };
    return place;
}

int Sample(const SavePlace& place) {
    LoadDataObjects(place);
    DataGame& game = *DataGame::Use;
    game.curMoney = BigInteger("-" + std::string(300, '9'));
    game.curCrystal = 1234;
    game.trainingLessons = {true, false};
    game.moneyGangsters.ValMoneyGangsters(4321);
    game.roulette.listTimeToNewrotation = {1800};
    game.zoneBuildingDict.at(3).coinAccrued = BigInteger("98765432109876543210");
    game.zoneBuildingDict.at(3).onBildingZone = true;
    DataRegion::Use->iRegion = 2;
    OnOffLineAutoSave_Mono autoSave(place);
    return autoSave.Save() ? 0 : 1;
}

int Loop(const SavePlace& place) {
    LoadDataObjects(place);
    OnOffLineAutoSave_Mono autoSave(place);
    for (long i = 1;; ++i) {
        DataGame::Use->curMoney = i;
        // A long amount makes each write span several disk blocks.
        DataGame::Use->zoneBuildingDict.at(1).coinAccrued =
            BigInteger(std::string(static_cast<std::size_t>(i % 7) * 900 + 1, '9'));
        DataRegion::Use->timerFBsharing = static_cast<float>(i);
        if (!autoSave.Save()) return 1;
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
}

// Whether the file, when it is there, reads whole as a record.
template <class Record, class Decode>
bool ReadsWhole(const std::filesystem::path& path, Decode decode) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Record record;
    std::vector<std::string> repaired;
    return decode(bytes, record, repaired, Reading::whole) && repaired.empty();
}

int PastTutorial(SavePlace place) {
    place.clock = SystemDeviceTime;
    LoadDataObjects(place);
    DataGame::Use->trainingOff = true;
    return OnOffLineAutoSave_Mono(place).Save() ? 0 : 1;
}

int Check(const SavePlace& place) {
    bool whole = true;
    for (const char* name : {nameSaveGame, nameSaveRegion})
        for (const char* suffix : {".dat", ".dat.bak"}) {
            std::filesystem::path path = place.folder / (std::string(name) + suffix);
            bool ok = name == nameSaveGame ? ReadsWhole<DataSave>(path, DecodeDataSave)
                                           : ReadsWhole<DataSaveStateRegion>(path, DecodeDataSaveStateRegion);
            if (!ok) {
                std::printf("not whole %s\n", path.c_str());
                whole = false;
            }
        }
    auto [game, region] = ReadSavedGame(place);
    if (!game || !region) {
        std::printf("none\n");
        return 1;
    }
    std::printf("%s %.0f\n", game->curMoneyBigIntString.c_str(), region->timerFBsharing);
    return whole ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s sample|loop|check|past-tutorial <folder>\n", argv[0]);
        return 2;
    }
    std::string mode = argv[1];
    SavePlace place = PlaceAt(argv[2]);
    if (mode == "sample") return Sample(place);
    if (mode == "loop") return Loop(place);
    if (mode == "check") return Check(place);
    if (mode == "past-tutorial") return PastTutorial(place);
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
