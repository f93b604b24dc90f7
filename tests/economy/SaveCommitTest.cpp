#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "economy/DataConstants.h"
#include "economy/DataSaveBson.h"
#include "economy/DataSaveFiles.h"
#include "economy/RegionPurchase.h"
#include "economy/SaveWriter.h"
#include "tests/KilledAtOperation.h"
#include "tests/economy/EconomyFixture.h"

namespace {

namespace fs = std::filesystem;
using SaveCommit = EconomyFixture;

// The bit-flip sweep takes every bit; under the sanitizers, which make it several times slower, one
// bit of each byte (a different one from byte to byte).
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kBitStride = 9;
#else
constexpr std::size_t kBitStride = 1;
#endif

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A new file each time: rewriting one in place (or renaming over it) would make ext4 write it out
// at once, and the sweep below writes thousands.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::remove(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The game as the player knows it: the records without what only says when and by which save
// they were written (and what is written but not read back: the analytics events, and the zones'
// amounts beside their texts).
SavedGame GameOf(SavedGame saved) {
    if (saved.game) {
        saved.game->buildingSingle.clear();
        for (ParamsZoneBuilding& zone : saved.game->paramsBuildingList) zone.coinAccrued = zone.pricesUpgrade = 0;
        saved.game->dateTime.reset();
        saved.game->bootStamp.reset();
        saved.game->commitNumber.reset();
    }
    if (saved.region) saved.region->commitNumber.reset();
    return saved;
}

SavedGame Live() { return GameOf({DataGame::Use->MakeSave({}), DataRegion::Use->MakeSave()}); }

// A city in region 0 that can pay for region 1, saved twice (so every file has a backup).
void SaveARichCity(SavePlace& place) {
    DataGame::Use->curMoney = DataConstants::arrCostRegion[1].Price() * 3;
    for (int z = 1; z <= 6; ++z) {
        DataGame::Use->zoneBuildingDict.at(z).onBildingZone = true;
        DataGame::Use->zoneBuildingDict.at(z).levelZone = 10 + z;
    }
    OnOffLineAutoSave_Mono saver(place);
    ASSERT_TRUE(saver.Save());
    DataGame::Use->curCrystal += 1;
    ASSERT_TRUE(saver.Save());
}

// The files a rich city's start finds: whole, or in one of the states that used to leave a kill
// between the two records' writes a mix of them.
enum class Start { whole, bothRepaired, gamePartlyRead, commitCutShort };

void PrepareStart(Start start, SavePlace& place, const fs::path& folder) {
    SaveARichCity(place);
    const SavedGame saved = ReadSavedGame(place);
    switch (start) {
    case Start::whole: return;
    case Start::bothRepaired: {
        // Out of range in members that are clamped: each record reads, with a repair.
        DataSave game = *saved.game;
        DataSaveStateRegion region = *saved.region;
        game.watchmanTimer = 1e9f;
        region.timerFBsharing = 1e9f;
        WriteBytes(folder / "DataSave.dat.dat", EncodeDataSave(game));
        WriteBytes(folder / "DataSaveStateRegion.dat.dat", EncodeDataSaveStateRegion(region));
        return;
    }
    case Start::gamePartlyRead: {
        // A zone's level of the wrong kind, and no backup: what can be read of the game is kept.
        std::vector<std::uint8_t> bytes = ReadBytes(folder / "DataSave.dat.dat");
        const std::size_t at = std::string(bytes.begin(), bytes.end()).find("levelZone");
        ASSERT_NE(at, std::string::npos);
        bytes[at - 1] = 0x01;
        WriteBytes(folder / "DataSave.dat.dat", bytes);
        fs::remove(folder / "DataSave.dat.dat.bak");
        return;
    }
    case Start::commitCutShort: {
        // The game record of the next commit in place, its region record still the temporary file.
        DataSave game = *saved.game;
        DataSaveStateRegion region = *saved.region;
        game.curCrystal += 5;
        region.timerFBsharing = 17;
        game.commitNumber = region.commitNumber = *saved.game->commitNumber + 1;
        ASSERT_TRUE(WriteGameRecord(place, game));
        WriteBytes(folder / "DataSaveStateRegion.dat.dat.tmp", EncodeDataSaveStateRegion(region));
        return;
    }
    }
}

// Kills the region purchase's save at each of its file operations in turn, from each kind of start:
// every start after it finds the city before the purchase or after it, never the new region with
// the old city.
TEST_F(SaveCommit, ARegionPurchaseKilledAtAnyFileOperationLeavesTheOldGameOrTheNew) {
    const std::pair<Start, const char*> starts[] = {{Start::whole, "whole files"},
                                                    {Start::bothRepaired, "both records read with repairs"},
                                                    {Start::gamePartlyRead, "the game record partly read"},
                                                    {Start::commitCutShort, "a commit cut short between its files"}};
    const fs::path pristine = folder.string() + "-pristine";
    for (const auto& [start, what] : starts) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        place.health = std::make_shared<SaveHealth>();
        StartLevel();
        PrepareStart(start, place, folder);
        fs::remove_all(pristine);
        fs::copy(folder, pristine);
        int olds = 0, news = 0, n = 1;
        for (;; ++n) {
            fs::remove_all(folder);
            fs::copy(pristine, folder);
            place.health = std::make_shared<SaveHealth>();
            StartLevel();
            const SavedGame before = Live();
            SavedGame after;
            const bool finished = RunsToTheEndBeforeOperation(n, [&] {
                // As in the game: the files are written on the writer's thread; its end waits for them.
                SaveWriter writer;
                OnOffLineAutoSave_Mono saver(place, &writer);
                RegionPurchase::Buy(*DataRegion::Use, *DataGame::Use, 1);
                saver.Changed();
                saver.EndOfFrame();
            });
            ASSERT_TRUE(RegionPurchase::Buy(*DataRegion::Use, *DataGame::Use, 1)) << what;
            after = Live();
            ASSERT_NE(before.region->iRegion, after.region->iRegion);
            place.health = std::make_shared<SaveHealth>();
            const SavedGame found = GameOf(ReadSavedGame(place));
            if (found == before)
                ++olds;
            else if (found == after)
                ++news;
            else
                ADD_FAILURE() << what << ", killed at file operation " << n << ": a game that is neither";
            if (finished) break;
        }
        std::printf("region purchase from %s: %d file operations; killed at each, %d starts found the old game, "
                    "%d the new\n",
                    what, n - 1, olds, news);
        EXPECT_GT(olds, 0) << what;
        EXPECT_GT(news, 0) << what;
    }
    fs::remove_all(pristine);
}

// A save cut short between its two files (the region record written, the game record not) loads
// the save before it, and the next save's pair is found over the orphan.
TEST_F(SaveCommit, TheNewestPairOfOneSaveLoadsAndTheNextSaveKeepsIt) {
    SaveARichCity(place);
    const SavedGame before = Live();
    DataRegion::Use->iRegion = 4;
    DataSaveStateRegion orphan = DataRegion::Use->MakeSave();
    orphan.commitNumber = 99;
    ASSERT_TRUE(WriteRegionRecord(place, orphan));
    place.health = std::make_shared<SaveHealth>();
    StartLevel();
    EXPECT_EQ(Live(), before);
    // Cut short again: the pair that loaded must still be on disk beside the new orphan.
    DataGame::Use->curCrystal = 7;
    RunsToTheEndBeforeOperation(3, [&] { OnOffLineAutoSave_Mono(place).Save(); });
    place.health = std::make_shared<SaveHealth>();
    EXPECT_EQ(GameOf(ReadSavedGame(place)), before);
}

// Every single-bit flip of either file of a real save (with backups beside them): no start loads
// a game that is neither the saved one nor its backup without saying so, and no save after such a
// start replaces a whole backup with what it read.
TEST_F(SaveCommit, EveryFlippedBitIsCaughtAndNoBackupIsReplacedByARepairedRecord) {
    // Tens of thousands of starts and saves: in memory where the machine has a folder there.
    if (fs::is_directory("/dev/shm")) {
        place.folder = folder = fs::path("/dev/shm") / folder.filename();
        fs::create_directories(folder);
    }
    SaveARichCity(place);
    const SavedGame current = Live();
    const fs::path backupFolder = folder.string() + "-backups";
    fs::remove_all(backupFolder);
    fs::create_directories(backupFolder);
    for (const char* name : {"DataSave.dat.dat", "DataSaveStateRegion.dat.dat"})
        fs::copy_file(folder / (std::string(name) + ".bak"), backupFolder / (std::string(name) + ".bak"));
    SavePlace backupsOnly = place;
    backupsOnly.folder = backupFolder;
    const SavedGame previous = GameOf(ReadSavedGame(backupsOnly));
    fs::remove_all(backupFolder);
    ASSERT_FALSE(previous == current);

    std::map<fs::path, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path()] = ReadBytes(entry.path());
    int flips = 0, silent = 0, backupReplaced = 0, caught = 0;
    for (const char* name : {"DataSave.dat.dat", "DataSaveStateRegion.dat.dat"}) {
        const fs::path target = folder / name;
        const std::vector<std::uint8_t> good = files.at(target);
        for (std::size_t bit = 0; bit < good.size() * 8; bit += kBitStride) {
            for (const auto& entry : fs::directory_iterator(folder))
                if (!files.contains(entry.path())) fs::remove(entry.path());
            for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
            std::vector<std::uint8_t> flipped = good;
            flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            WriteBytes(target, flipped);
            ++flips;
            place.health = std::make_shared<SaveHealth>();
            const SavedGame found = GameOf(ReadSavedGame(place));
            const bool told = place.health->setAside.has_value();
            if (told) ++caught;
            if (!(found == current) && !(told && found == previous)) ++silent;
            // A save of what loaded: the backup beside the flipped file must still read whole.
            ASSERT_TRUE(CommitSavedGame(place, found.game.value_or(DataSave()), found.region.value_or(DataSaveStateRegion())));
            const std::vector<std::uint8_t> backup = ReadBytes(fs::path(target.string() + ".bak"));
            DataSave game;
            DataSaveStateRegion region;
            std::vector<std::string> repaired;
            const bool whole = name == std::string("DataSave.dat.dat") ? DecodeDataSave(backup, game, repaired)
                                                                      : DecodeDataSaveStateRegion(backup, region, repaired);
            if (!whole || !repaired.empty()) ++backupReplaced;
        }
    }
    std::printf("bit flips: %d over both files; %d caught and told, %d silent, %d replaced a whole backup\n", flips,
                caught, silent, backupReplaced);
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(backupReplaced, 0);
}

// With no whole file left, what can be read is kept: one unreadable zone costs that zone, not the
// money, the crystals and the other zones; the damaged file is kept aside and the player told.
TEST_F(SaveCommit, WithNoBackupWhatCanBeReadIsKept) {
    SaveARichCity(place);
    const BigInteger money = DataGame::Use->curMoney;
    std::vector<std::uint8_t> bytes = ReadBytes(file("DataSave.dat.dat"));
    fs::remove(file("DataSave.dat.dat.bak"));
    // Zone 6's level turned from an integer into a number of the same size: the checksum fails.
    const std::string key = "levelZone";
    std::size_t at = 0;
    for (int zone = 0; zone < 6; ++zone) at = std::string(bytes.begin(), bytes.end()).find(key, at + 1);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes[at - 1], 0x12);
    bytes[at - 1] = 0x01;
    WriteBytes(file("DataSave.dat.dat"), bytes);
    place.health = std::make_shared<SaveHealth>();
    StartLevel();
    EXPECT_EQ(DataGame::Use->curMoney, money);
    EXPECT_EQ(zone(1).levelZone, 11u);
    EXPECT_EQ(zone(6).levelZone, 1u);
    ASSERT_TRUE(place.health->setAside);
    EXPECT_TRUE(place.health->setAside->partlyRead);
    EXPECT_TRUE(fs::exists(place.health->setAside->movedTo));
}

} // namespace
