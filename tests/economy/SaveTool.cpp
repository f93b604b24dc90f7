// Helper of the script tests: writes a sample save, saves in a loop, or loads what is on disk.
//   economy_save_tool sample <folder>   a full game and region record
//   economy_save_tool loop <folder>     saves money = 1, 2, 3 ... for ever, and the region record with the
//                                       same number as its multiplier, printing each number once both are saved
//   economy_save_tool check <folder>    prints the money and the region multiplier on disk, "damaged" lines if any
#include <chrono>
#include <cstdio>
#include <filesystem>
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
  return autoSave.Save() && autoSave.SaveRegion() ? 0 : 1;
}

int Loop(const SavePlace& place) {
  LoadDataObjects(place);
  OnOffLineAutoSave_Mono autoSave(place);
  for (long i = 1;; ++i) {
    DataGame::Use->curMoney = i;
    // A long list makes each write span several disk blocks.
    DataGame::Use->trainingLessons.assign(static_cast<std::size_t>(i % 7) * 500, true);
    DataRegion::Use->valueMulti = static_cast<int>(i);
    if (!autoSave.Save() || !autoSave.SaveRegion()) return 1;
    std::printf("%ld\n", i);
    std::fflush(stdout);
  }
}

int Check(const SavePlace& place) {
  std::vector<std::string> repaired;
  bool whole = true;
  auto record = ReadGameRecord(place);
  auto region = ReadRegionRecord(place);
  for (const auto& entry : std::filesystem::directory_iterator(place.folder))
    if (entry.path().string().find(".damaged-") != std::string::npos) {
      std::printf("damaged %s\n", entry.path().c_str());
      whole = false;
    }
  if (!record || !region) {
    std::printf("none\n");
    return 1;
  }
  std::printf("%s %d\n", record->curMoneyBigIntString.c_str(), region->valueMulti);
  return whole ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s sample|loop|check <folder>\n", argv[0]);
    return 2;
  }
  std::string mode = argv[1];
  SavePlace place = PlaceAt(argv[2]);
  if (mode == "sample") return Sample(place);
  if (mode == "loop") return Loop(place);
  if (mode == "check") return Check(place);
  std::fprintf(stderr, "unknown mode %s\n", argv[1]);
  return 2;
}
