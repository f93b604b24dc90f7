#include <gtest/gtest.h>

#include <bson/bson.h>

#include <fstream>
#include <random>

#include "economy/DataConstants.h"
#include "economy/DataSaveBson.h"
#include "economy/DataSaveFiles.h"
#include "tests/economy/EconomyFixture.h"

namespace {

namespace fs = std::filesystem;
using Saves = EconomyFixture;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
  return found;
}

TEST_F(Saves, HugeMoneyAndEveryMemberRoundTrip) {
  BigInteger huge("1" + std::string(450, '7'));
  game().curMoney = huge;
  zone(4).coinAccrued = huge * 3;
  zone(4).pricesUpgrade = 0;
  zone(4).onBildingZone = true;
  zone(4).levelZone = 123456789012;
  zone(4).curProgressBar = 0.25f;
  zone(4).OnNumFriends(1);
  game().curCrystal = 9;
  game().moneyGangsters.ValMoneyGangsters(77);
  game().trainingLessons = {true, false, true};
  game().roulette.listTimeToNewrotation = {12.5f, 3600};
  game().roulette.numFreeRotat(1);
  game().dailyReward_CurGetOn = 4;
  ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save());
  const DataSave written = game().MakeSave(now);
  EXPECT_TRUE(fs::exists(file("DataSave.dat.dat")));
  StartLevel();
  EXPECT_EQ(game().curMoney, huge);
  EXPECT_EQ(zone(4).coinAccrued, huge * 3);
  EXPECT_EQ(zone(4).pricesUpgrade, 0);
  EXPECT_EQ(zone(4).levelZone, 123456789012u);
  DataSave reread = game().MakeSave(now);
  reread.buildingSingle = written.buildingSingle;
  EXPECT_EQ(reread, written);
}

TEST_F(Saves, ZeroMoneyRoundTripsAndRegionRecordOverridesDefaults) {
  game().curMoney = 0;
  DataRegion::Use->iRegion = 3;
  DataRegion::Use->valueMulti = 1000;
  DataRegion::Use->listStateRegion = {StateRegion::enable, StateRegion::enable, StateRegion::can};
  OnOffLineAutoSave_Mono autoSave(place);
  autoSave.Save();
  autoSave.SaveRegion();
  EXPECT_TRUE(fs::exists(file("DataSaveStateRegion.dat.dat")));
  StartLevel();
  EXPECT_EQ(game().curMoney, 0);
  EXPECT_EQ(DataRegion::Use->iRegion, 3);
  EXPECT_EQ(DataRegion::Use->valueMulti, 1000);
  EXPECT_EQ(DataRegion::Use->listStateRegion.size(), 3u);
}

TEST_F(Saves, EightZoneEntriesLeaveZoneNineAtItsDefaults) {
  for (auto& [z, state] : game().zoneBuildingDict) {
    state.levelZone = 10 + z;
    state.onBildingZone = true;
  }
  DataSave record = game().MakeSave(now);
  record.paramsBuildingList.resize(8);
  record.paramsBuildingBigIntegerSave.resize(8);
  ASSERT_TRUE(WriteGameRecord(place, record));
  StartLevel();
  for (int z = 1; z <= 8; ++z) EXPECT_EQ(zone(z).levelZone, 10u + z);
  EXPECT_EQ(zone(9).levelZone, 1u);
  EXPECT_FALSE(zone(9).onBildingZone);
  EXPECT_EQ(zone(9).pricesUpgrade, DataConstants::GetParamsZone(9, 0).pricesUpgrade);
}

TEST_F(Saves, CrystalsBeyondSignedRangeAreStoredAsTheLargestThatFits) {
  game().curCrystal = UINT64_MAX;
  OnOffLineAutoSave_Mono(place).Save();
  StartLevel();
  EXPECT_EQ(game().curCrystal, static_cast<std::uint64_t>(INT64_MAX));
}

TEST_F(Saves, DamagedFilesAreMovedAsideAndTheBackupLoads) {
  OnOffLineAutoSave_Mono autoSave(place);
  game().curMoney = 111;
  autoSave.Save();
  game().curMoney = 222;
  autoSave.Save();  // the 111 save is now the backup
  const std::vector<std::uint8_t> good = ReadBytes(file("DataSave.dat.dat"));
  std::mt19937 random(5);
  std::vector<std::uint8_t> noise(300);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {}, {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}, noise, longer, {5, 0, 0, 0, 0}};
  for (const auto& bytes : damaged) {
    fs::copy_file(file("DataSave.dat.dat.bak"), folder / "keep.bak", fs::copy_options::overwrite_existing);
    WriteBytes(file("DataSave.dat.dat"), bytes);
    std::size_t before = MovedAside(folder).size();
    StartLevel();
    EXPECT_EQ(game().curMoney, 111) << bytes.size();
    auto aside = MovedAside(folder);
    ASSERT_EQ(aside.size(), before + 1);
    EXPECT_TRUE(std::any_of(aside.begin(), aside.end(), [&](const fs::path& p) { return ReadBytes(p) == bytes; }));
    fs::copy_file(folder / "keep.bak", file("DataSave.dat.dat.bak"), fs::copy_options::overwrite_existing);
  }
  // Both damaged: the defaults, and both files are kept.
  WriteBytes(file("DataSave.dat.dat"), noise);
  WriteBytes(file("DataSave.dat.dat.bak"), noise);
  std::size_t before = MovedAside(folder).size();
  StartLevel();
  EXPECT_EQ(game().curMoney, 0);
  EXPECT_EQ(game().curCrystal, 150u);
  EXPECT_EQ(MovedAside(folder).size(), before + 2);
}

TEST_F(Saves, WrongTypedMembersAreDefaultedOneByOne) {
  bson_t* doc = BCON_NEW("curMoneyBigIntString", BCON_UTF8("12x"),
                         "curCrystal", BCON_UTF8("many"),
                         "trainingOff", BCON_BOOL(true),
                         "watchmanTimer", BCON_DOUBLE(1e9),
                         "multiGlobalProfitX3", BCON_INT32(-3),
                         "multiGlobalMafiosoSpeedX2", BCON_INT32(4),
                         "moneyGangsters", "{", "ValMoneyGangsters", BCON_INT64(-9), "powerMoneyGangsters", BCON_DOUBLE(0.05), "}",
                         "shopBuyItems", "[", "[", BCON_INT32(0), "]", "]",
                         "paramsBuildingList", "[",
                           "{", "levelZone", BCON_INT64(-4), "curProgressBar", BCON_DOUBLE(-7.5), "onBildingZone", BCON_BOOL(true),
                                "OnNumFriends", BCON_INT32(9), "curSegmentNumer", BCON_UTF8("x"), "}",
                           "{", "levelZone", BCON_INT64(12), "}",
                         "]",
                         "paramsBuildingBigIntegerSave", "[",
                           "{", "coinAccrued", BCON_UTF8("-5"), "pricesUpgrade", BCON_UTF8("not a number"), "}",
                           "{", "coinAccrued", BCON_UTF8("42"), "pricesUpgrade", BCON_INT32(3), "}",
                         "]",
                         "roulette", "{", "numFreeRotat", BCON_INT32(-1), "listTimeToNewrotation", "[", BCON_UTF8("a"), "]", "}",
                         "dateTime", BCON_INT32(5));
  const std::uint8_t* data = bson_get_data(doc);
  WriteBytes(file("DataSave.dat.dat"), {data, data + doc->len});
  bson_destroy(doc);
  StartLevel();
  EXPECT_TRUE(MovedAside(folder).empty()) << "a readable document is not damaged";
  EXPECT_EQ(game().curMoney, 0);
  EXPECT_EQ(game().curCrystal, 150u);
  EXPECT_TRUE(game().trainingOff);
  EXPECT_EQ(game().WatchmanTimer(), 86400);
  EXPECT_EQ(game().multiGlobalProfitX3, 1);
  EXPECT_EQ(game().multiGlobalMafiosoSpeedX2, 4);
  EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 0u);
  EXPECT_FLOAT_EQ(game().moneyGangsters.powerMoneyGangsters, 0.05f);
  EXPECT_EQ(game().saveShopBuyItems[0][0], 0);
  EXPECT_EQ(game().saveShopBuyItems[0][1], 1) << "the rest of a short list keeps its fresh counter";
  EXPECT_EQ(zone(1).levelZone, 1u);
  EXPECT_EQ(zone(1).curProgressBar, 0.0f);
  EXPECT_TRUE(zone(1).onBildingZone);
  EXPECT_EQ(zone(1).OnNumFriends(), 1);
  EXPECT_EQ(zone(1).curSegmentNumer, 1);
  EXPECT_EQ(zone(1).coinAccrued, 0);
  EXPECT_EQ(zone(1).pricesUpgrade, 1);
  EXPECT_EQ(zone(2).levelZone, 12u);
  EXPECT_EQ(zone(2).coinAccrued, 42);
  EXPECT_EQ(zone(2).pricesUpgrade, 3);
  EXPECT_EQ(game().roulette.numFreeRotat(), 0);
  EXPECT_TRUE(game().roulette.listTimeToNewrotation.empty());
  EXPECT_EQ(game().tempOfflineSeconds, 0) << "no usable time: no absence";
}

TEST_F(Saves, RegionRecordMembersAreCheckedOnTheirOwn) {
  bson_t* doc = BCON_NEW("iRegion", BCON_INT32(17), "valueMulti", BCON_INT32(30), "timerFBsharing", BCON_DOUBLE(-4),
                         "listStateRegion", "[", BCON_INT32(2), BCON_INT32(9), "]");
  const std::uint8_t* data = bson_get_data(doc);
  WriteBytes(file("DataSaveStateRegion.dat.dat"), {data, data + doc->len});
  bson_destroy(doc);
  StartLevel();
  EXPECT_EQ(DataRegion::Use->iRegion, 0);
  EXPECT_EQ(DataRegion::Use->valueMulti, 30);
  EXPECT_EQ(DataRegion::Use->timerFBsharing, 0);
  EXPECT_EQ(DataRegion::Use->listStateRegion.size(), 6u);
}

TEST_F(Saves, FailedWriteKeepsTheOldFileAndTheState) {
  OnOffLineAutoSave_Mono autoSave(place);
  game().curMoney = 5;
  ASSERT_TRUE(autoSave.Save());
  const auto before = ReadBytes(file("DataSave.dat.dat"));
  // A full disk: the temporary file is the device that is always full.
  fs::create_symlink("/dev/full", file("DataSave.dat.dat.tmp"));
  game().curMoney = 6;
  EXPECT_FALSE(autoSave.Save());
  EXPECT_EQ(ReadBytes(file("DataSave.dat.dat")), before);
  EXPECT_EQ(game().curMoney, 6);
  EXPECT_FALSE(fs::exists(fs::symlink_status(file("DataSave.dat.dat.tmp"))));
  EXPECT_TRUE(autoSave.Save()) << "the next save tries again";
  StartLevel();
  EXPECT_EQ(game().curMoney, 6);
}

TEST_F(Saves, NoSaveBeforeTheLevelStarts) {
  OnOffLineAutoSave_Mono autoSave(place);
  autoSave.levelStarted = [] { return false; };
  EXPECT_FALSE(autoSave.Save());
  EXPECT_FALSE(fs::exists(file("DataSave.dat.dat")));
}

TEST(SaveCodec, DecodedRecordsEncodeToTheSameRecord) {
  DataSave record;
  record.dateTime = DeviceTime(std::chrono::milliseconds(-62135596800000));  // year 1
  record.curMoneyBigIntString = "-123";  // money is never negative in a save: read as 0
  record.shopBuyItems = std::vector<std::vector<int>>{{1, 0}, {-1}};
  record.paramsBuildingList.resize(12);
  record.paramsBuildingBigIntegerSave.resize(12);
  DataSave decoded;
  std::vector<std::string> repaired;
  ASSERT_TRUE(DecodeDataSave(EncodeDataSave(record), decoded, repaired));
  EXPECT_EQ(decoded.curMoneyBigIntString, "0");
  EXPECT_EQ(decoded.dateTime, record.dateTime);
  EXPECT_EQ(decoded.paramsBuildingList.size(), 9u);
  DataSave again;
  ASSERT_TRUE(DecodeDataSave(EncodeDataSave(decoded), again, repaired));
  EXPECT_EQ(again, decoded);
}

}  // namespace
