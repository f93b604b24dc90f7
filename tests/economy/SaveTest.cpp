/*
 * Checks that economy progress survives being written to disk and read back, and that damaged,
 * foreign or half-wrong files never cost the player a good record. The `Saves` tests set the live
 * game and region state, write it through `OnOffLineAutoSave_Mono` or as raw bytes, call
 * `StartLevel` to load from the folder again, and compare. They share the fixture's `place`,
 * `folder` and `now`, and most rely on two saves in a row: the first record then sits in the
 * `.bak` file and the second in the main file. The `SaveCodec` tests skip the fixture and call the
 * encoder and decoder directly on byte vectors. Small helpers build the broken documents and find
 * the files that loading has moved aside.
 */
#include <gtest/gtest.h>

#include <bson/bson.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "economy/DataConstants.h"
#include "economy/DataSaveBson.h"
#include "economy/DataSaveFiles.h"
#include "tests/economy/EconomyFixture.h"

namespace {

namespace fs = std::filesystem;
using Saves = EconomyFixture;

// Reads the file whole and in binary. A file that cannot be opened gives an empty vector just as
// an empty file does, so a test that must tell the two apart needs its own existence check.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Goes round the save code, so it neither rotates the backup nor adds a checksum. `trunc` drops
// the old content, so a shorter file keeps no tail, and the stream closes on return, so the bytes
// are readable by the next `StartLevel`.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Directory order is unspecified, so callers compare counts or search the result instead of
// indexing it. The files pile up over a test's rounds, which is why the callers take the count
// before each load.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    return found;
}

TEST_F(Saves, HugeMoneyAndEveryMemberRoundTrip) {
    // A 1 followed by 450 sevens has 451 digits, far past any built-in integer, so the value
    // survives only if it is stored as text and never passes through a numeric type.
    BigInteger huge("1" + std::string(450, '7'));
    game().curMoney = huge;
    zone(4).coinAccrued = huge * 3;
    // A price of zero is a real value here: it must come back as 0 and not be taken for an absent
    // price that the zone table fills in.
    zone(4).pricesUpgrade = 0;
    zone(4).onBildingZone = true;
    // Larger than 4294967295, so a level cut to 32 bits anywhere on the way would show.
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
    // Taken before `StartLevel` replaces the live state, and with the same `now` as the second
    // snapshot, so the two can differ only by what the file lost.
    const DataSave written = game().MakeSave(now);
    EXPECT_TRUE(fs::exists(file("DataSave.dat.dat")));
    StartLevel();
    EXPECT_EQ(game().curMoney, huge);
    EXPECT_EQ(zone(4).coinAccrued, huge * 3);
    EXPECT_EQ(zone(4).pricesUpgrade, 0);
    EXPECT_EQ(zone(4).levelZone, 123456789012u);
    DataSave reread = game().MakeSave(now);
    // The events are not read back from the file, so they are made equal by hand; every other
    // member still takes part in the comparison.
    reread.buildingSingle = written.buildingSingle;
    EXPECT_EQ(reread, written);
}

// Zero money has to be told apart from lost money, and the region's progress lives in a file of
// its own that the same `Save` call writes.
TEST_F(Saves, ZeroMoneyRoundTripsAndRegionRecordOverridesDefaults) {
    game().curMoney = 0;
    DataRegion::Use->iRegion = 3;
    DataRegion::Use->valueMulti = 1000;
    DataRegion::Use->listStateRegion = {StateRegion::enable, StateRegion::enable, StateRegion::can};
    OnOffLineAutoSave_Mono autoSave(place);
    autoSave.Save();
    EXPECT_TRUE(fs::exists(file("DataSaveStateRegion.dat.dat")));
    StartLevel();
    EXPECT_EQ(game().curMoney, 0);
    EXPECT_EQ(DataRegion::Use->iRegion, 3);
    EXPECT_EQ(DataRegion::Use->valueMulti, 1000);
    EXPECT_EQ(DataRegion::Use->listStateRegion.size(), 3u);
}

TEST_F(Saves, EightZoneEntriesLeaveZoneNineAtItsDefaults) {
    // Zone z gets level 10 + z, so zone 9 stands at 19 in memory. Finding 1 there after the load
    // shows a default and not a leftover.
    for (auto& [z, state] : game().zoneBuildingDict) {
        state.levelZone = 10 + z;
        state.onBildingZone = true;
    }
    DataSave record = game().MakeSave(now);
    // The two lists run in parallel: entry i of one holds a zone's level and flags, entry i of the
    // other its money texts. Both are cut to 8 so that they still agree on which zones exist.
    record.paramsBuildingList.resize(8);
    record.paramsBuildingBigIntegerSave.resize(8);
    ASSERT_TRUE(WriteGameRecord(place, record));
    StartLevel();
    for (int z = 1; z <= 8; ++z) EXPECT_EQ(zone(z).levelZone, 10u + z);
    EXPECT_EQ(zone(9).levelZone, 1u);
    EXPECT_FALSE(zone(9).onBildingZone);
    EXPECT_EQ(zone(9).pricesUpgrade, DataConstants::GetParamsZone(9, 0).pricesUpgrade);
}

// BSON integers are signed 64-bit. A plain cast of 18446744073709551615 would store -1; the save
// must clamp to 9223372036854775807 instead.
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
    autoSave.Save(); // the 111 save is now the backup
    const std::vector<std::uint8_t> good = ReadBytes(file("DataSave.dat.dat"));
    // The fixed seed gives the same 300 bytes in every run, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<std::uint8_t> noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    // In order: an empty file, a file cut in half, noise, a whole record with one byte after its
    // stated end, and a valid but empty document. The last one parses (length 5, then the closing
    // zero), so only its lack of progress can condemn it.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {}, {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}, noise, longer, {5, 0, 0, 0, 0}};
    for (const auto& bytes : damaged) {
        // Keeps the backup with 111 out of the loader's reach; it is put back at the end of the
        // round, so each case starts from the same backup.
        fs::copy_file(file("DataSave.dat.dat.bak"), folder / "keep.bak", fs::copy_options::overwrite_existing);
        WriteBytes(file("DataSave.dat.dat"), bytes);
        std::size_t before = MovedAside(folder).size();
        StartLevel();
        EXPECT_EQ(game().curMoney, 111) << bytes.size();
        auto aside = MovedAside(folder);
        // An assertion that stops the test, because the following rounds count from what this one
        // left in the folder.
        ASSERT_EQ(aside.size(), before + 1);
        // Moving aside must keep the damaged bytes exactly as they were, so that nothing is lost
        // for a later rescue.
        EXPECT_TRUE(std::any_of(aside.begin(), aside.end(), [&](const fs::path& p) { return ReadBytes(p) == bytes; }));
        fs::copy_file(folder / "keep.bak", file("DataSave.dat.dat.bak"), fs::copy_options::overwrite_existing);
    }
    // Both damaged: the defaults, and both files are kept.
    WriteBytes(file("DataSave.dat.dat"), noise);
    WriteBytes(file("DataSave.dat.dat.bak"), noise);
    std::size_t before = MovedAside(folder).size();
    StartLevel();
    EXPECT_EQ(game().curMoney, 0);
    // 150 is what a fresh game starts with, so together with zero money it shows that neither
    // noise file supplied any value.
    EXPECT_EQ(game().curCrystal, 150u);
    EXPECT_EQ(MovedAside(folder).size(), before + 2);
}

TEST_F(Saves, WrongTypedMinorMembersAreDefaultedOneByOne) {
    // A well-formed document whose progress members all have the right type, while minor ones are
    // out of range, of the wrong type or too long. BCON takes keys and values in turn, with the
    // bracket strings opening and closing nested documents and arrays. Zone 1's entry is mostly
    // wrong and zone 2's is good, to show that one zone's repairs do not spill into the next.
    bson_t* doc = BCON_NEW(
        "curMoneyBigIntString", BCON_UTF8("12"), "curCrystal", BCON_INT64(7), "trainingOff", BCON_BOOL(true),
        "watchmanTimer", BCON_DOUBLE(1e9), "multiGlobalProfitX3", BCON_INT32(-3), "multiGlobalMafiosoSpeedX2",
        BCON_INT32(4), "moneyGangsters", "{", "ValMoneyGangsters", BCON_INT64(9), "TempMoneyGangstersBossWork",
        BCON_INT64(0), "powerMoneyGangsters", BCON_UTF8("x"), "}", "shopBuyItems", "[", "[", BCON_INT32(0), "]", "]",
        "paramsBuildingList", "[", "{", "levelZone", BCON_INT64(-4), "curProgressBar", BCON_DOUBLE(-7.5),
        "onBildingZone", BCON_BOOL(true), "OnNumFriends", BCON_INT32(9), "curSegmentNumer", BCON_UTF8("x"), "}", "{",
        "levelZone", BCON_INT64(12), "}", "]", "paramsBuildingBigIntegerSave", "[", "{", "coinAccrued", BCON_UTF8("-5"),
        "pricesUpgrade", BCON_UTF8("1"), "}", "{", "coinAccrued", BCON_UTF8("42"), "pricesUpgrade", BCON_UTF8("3"), "}",
        "]", "roulette", "{", "numFreeRotat", BCON_INT32(-1), "listTimeToNewrotation", "[", BCON_UTF8("a"), "]", "}",
        "trainingLessons", "[", BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true),
        BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true), BCON_BOOL(true), "]",
        "dateTime", BCON_INT32(5));
    const std::uint8_t* data = bson_get_data(doc);
    // The bytes belong to `doc`, so they are copied and written before `bson_destroy` frees them.
    WriteBytes(file("DataSave.dat.dat"), {data, data + doc->len});
    bson_destroy(doc);
    StartLevel();
    EXPECT_TRUE(MovedAside(folder).empty()) << "a record whose progress reads is not damaged";
    EXPECT_EQ(game().curMoney, 12);
    EXPECT_EQ(game().curCrystal, 7u);
    EXPECT_TRUE(game().trainingOff);
    EXPECT_TRUE(game().trainingLessons.empty()) << "more lessons than the tutorial has";
    // The stored 1e9 is cut to the upper bound of 86400, whereas a multiplier of -3 ends at 1 and
    // the valid 4 beside it is kept.
    EXPECT_EQ(game().WatchmanTimer(), 86400);
    EXPECT_EQ(game().multiGlobalProfitX3, 1);
    EXPECT_EQ(game().multiGlobalMafiosoSpeedX2, 4);
    EXPECT_EQ(game().moneyGangsters.ValMoneyGangsters(), 9u);
    // The stored text is no number, so this member takes its default, yet the 9 gangsters in the
    // same nested record are still read.
    EXPECT_FLOAT_EQ(game().moneyGangsters.powerMoneyGangsters, 0.02f);
    EXPECT_EQ(game().saveShopBuyItems[0][0], 0);
    EXPECT_EQ(game().saveShopBuyItems[0][1], 1) << "the rest of a short list keeps its fresh counter";
    // Level -4, progress -7.5, 9 friends and a text segment number each end at a usable value by
    // themselves, while the valid `onBildingZone` between them is kept.
    EXPECT_EQ(zone(1).levelZone, 1u);
    EXPECT_EQ(zone(1).curProgressBar, 0.0f);
    EXPECT_TRUE(zone(1).onBildingZone);
    EXPECT_EQ(zone(1).OnNumFriends(), 1);
    EXPECT_EQ(zone(1).curSegmentNumer, 1);
    EXPECT_EQ(zone(1).coinAccrued, 0) << "a negative amount reads as 0";
    EXPECT_EQ(zone(1).pricesUpgrade, 1);
    EXPECT_EQ(zone(2).levelZone, 12u);
    EXPECT_EQ(zone(2).coinAccrued, 42);
    EXPECT_EQ(zone(2).pricesUpgrade, 3);
    EXPECT_EQ(game().roulette.numFreeRotat(), 0);
    // The only element is a text, so the list comes back empty; the rest of the roulette record
    // does not suffer for it.
    EXPECT_TRUE(game().roulette.listTimeToNewrotation.empty());
    EXPECT_EQ(game().tempOfflineSeconds, 0) << "no usable time: no absence";
}

// The whole record as libbson builds it, with one member replaced (or dropped when `value` is null).
// The record with one member changed, as a file of a version before checksums would hold it.
std::vector<std::uint8_t> WithMember(const std::vector<std::uint8_t>& bytes, const char* key, bson_t* value) {
    // `source` only views `bytes` without copying them, so it needs no destroy, while `result`
    // owns its buffer and does.
    bson_t source, result;
    EXPECT_TRUE(bson_init_static(&source, bytes.data(), bytes.size()));
    bson_init(&result);
    // The checksum is dropped along with the member. Were it kept, the edited record could be
    // refused for the mismatch alone, and the tests would no longer reach the check of the member
    // itself. The `noinit` form appends to `result`, which is why it is initialised first.
    bson_copy_to_excluding_noinit(&source, &result, key, "checksum", nullptr);
    // Takes ownership of `value` and frees it, so callers can pass a `BCON_NEW` straight in. The
    // replacement lands at the end of the record, not in its old place, so readers must find
    // members by name.
    if (value) {
        bson_iter_t it;
        bson_iter_init(&it, value);
        while (bson_iter_next(&it)) bson_append_iter(&result, bson_iter_key(&it), -1, &it);
        bson_destroy(value);
    }
    const std::uint8_t* data = bson_get_data(&result);
    std::vector<std::uint8_t> out(data, data + result.len);
    bson_destroy(&result);
    return out;
}

// A document nested `depth` levels deep: {"a": {"a": ... {} ...}}.
std::vector<std::uint8_t> Nested(std::size_t depth) {
    std::vector<std::uint8_t> out;
    // BSON lengths are little-endian: 21 goes out as 21, 0, 0, 0.
    auto put32 = [&](std::size_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (std::size_t level = 0; level < depth; ++level) {
        // Each level adds 8 bytes round its child: 4 for the length, 3 for the type byte, the name
        // and its zero, and 1 for the closing zero. With depth 2 the lengths are 21, 13 and the
        // innermost 5. They must be exact, or the file would be refused for a wrong length and not
        // for its depth.
        put32(5 + 8 * (depth - level));
        out.insert(out.end(), {0x03, 'a', 0});
    }
    put32(5);
    out.push_back(0);
    // One closing zero for each outer level; the innermost document got its own in the line
    // before.
    out.insert(out.end(), depth, 0);
    return out;
}

// Progress that cannot be read damages the record: it is set aside and the backup loads, so one
// flipped bit never resets the money while the good backup is rotated away.
TEST_F(Saves, UnreadableProgressSetsTheRecordAsideAndTheBackupLoads) {
    OnOffLineAutoSave_Mono autoSave(place);
    game().curMoney = 111;
    zone(1).onBildingZone = true;
    autoSave.Save();
    game().curMoney = 222;
    autoSave.Save(); // the 111 save is now the backup
    const std::vector<std::uint8_t> good = ReadBytes(file("DataSave.dat.dat"));
    const std::vector<std::uint8_t> backup = ReadBytes(file("DataSave.dat.dat.bak"));
    // The name goes into every failure message, since all the cases run through the same checks.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // '2' is 0x32 and 'r' is 0x72, so "2r2" is exactly one flipped bit away from the saved "222".
    std::string flipped = "222";
    flipped[1] = 'r';
    // Each case spoils one progress member, or the nesting, and leaves the remainder of the good
    // record intact. A wrong minor member would merely be defaulted; any one of these must condemn
    // the whole file.
    const std::vector<Case> cases = {
        {"a digit of the money turned into a letter",
         WithMember(good, "curMoneyBigIntString", BCON_NEW("curMoneyBigIntString", BCON_UTF8(flipped.c_str())))},
        {"money of the wrong type",
         WithMember(good, "curMoneyBigIntString", BCON_NEW("curMoneyBigIntString", BCON_INT32(222)))},
        {"money lost", WithMember(good, "curMoneyBigIntString", nullptr)},
        {"money of more digits than the game reaches",
         WithMember(good, "curMoneyBigIntString",
                    BCON_NEW("curMoneyBigIntString", BCON_UTF8(std::string(100001, '7').c_str())))},
        {"crystals of the wrong type", WithMember(good, "curCrystal", BCON_NEW("curCrystal", BCON_UTF8("many")))},
        {"gangsters of the wrong type", WithMember(good, "moneyGangsters",
                                                   BCON_NEW("moneyGangsters", "{", "ValMoneyGangsters", BCON_UTF8("x"),
                                                            "TempMoneyGangstersBossWork", BCON_INT64(0), "}"))},
        {"gangsters not a record", WithMember(good, "moneyGangsters", BCON_NEW("moneyGangsters", BCON_INT32(3)))},
        {"an empty zone list", WithMember(good, "paramsBuildingList", BCON_NEW("paramsBuildingList", "[", "]"))},
        {"a zone's coins unreadable",
         WithMember(good, "paramsBuildingBigIntegerSave",
                    BCON_NEW("paramsBuildingBigIntegerSave", "[", "{", "coinAccrued", BCON_UTF8("4x2"), "pricesUpgrade",
                             BCON_UTF8("1"), "}", "]"))},
        {"nested 10 000 levels deep", Nested(10000)},
        {"a deep member inside a good record", WithMember(good, "roulette",
                                                          [] {
                                                              // `roulette` is a minor member whose bad values
                                                              // would normally be defaulted, but 50 levels of
                                                              // nesting must still condemn the record. `inner`
                                                              // only views `deep`; `bson_append_document` copies
                                                              // it into `outer`, so both locals may go when the
                                                              // lambda returns. `WithMember` frees `outer`.
                                                              bson_t* outer = bson_new();
                                                              std::vector<std::uint8_t> deep = Nested(50);
                                                              bson_t inner;
                                                              bson_init_static(&inner, deep.data(), deep.size());
                                                              bson_append_document(outer, "roulette", -1, &inner);
                                                              return outer;
                                                          }())},
    };
    for (const Case& c : cases) {
        WriteBytes(file("DataSave.dat.dat"), c.bytes);
        // Both files are written anew in every round, because the load moves the main file away
        // and the save at the end of the round creates another.
        WriteBytes(file("DataSave.dat.dat.bak"), backup);
        std::size_t before = MovedAside(folder).size();
        // A new report for each case, so that `setAside` below can only come from this start.
        place.health = std::make_shared<SaveHealth>();
        StartLevel();
        EXPECT_EQ(game().curMoney, 111) << c.name;
        EXPECT_TRUE(zone(1).onBildingZone) << c.name;
        auto aside = MovedAside(folder);
        ASSERT_EQ(aside.size(), before + 1) << c.name;
        EXPECT_TRUE(std::any_of(aside.begin(), aside.end(), [&](const fs::path& p) { return ReadBytes(p) == c.bytes; }))
            << c.name;
        // Has to stop the test on failure, since the next two lines dereference `setAside`.
        ASSERT_TRUE(place.health->setAside) << c.name;
        EXPECT_TRUE(place.health->setAside->backupUsed) << c.name;
        EXPECT_EQ(ReadBytes(place.health->setAside->movedTo), c.bytes) << c.name;
        // The next save does not push the good backup out.
        OnOffLineAutoSave_Mono(place).Save();
        EXPECT_EQ(ReadBytes(file("DataSave.dat.dat.bak")), backup) << c.name;
    }
}

TEST_F(Saves, UnreadableRegionProgressSetsTheRegionRecordAside) {
    DataRegion::Use->iRegion = 2;
    DataRegion::Use->valueMulti = 100;
    OnOffLineAutoSave_Mono autoSave(place);
    // Saved twice with the same state, so the main file and the backup both hold region 2 with
    // multiplier 100, the values each damaged case must fall back to.
    autoSave.Save();
    autoSave.Save();
    const std::vector<std::uint8_t> good = ReadBytes(file("DataSaveStateRegion.dat.dat"));
    // Covers an index out of range, an index stored as text, a multiplier of 0, a list with the
    // unknown state 9 after a valid 2, an empty list and extreme nesting. All of them are region
    // progress, so none may be quietly defaulted.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        WithMember(good, "iRegion", BCON_NEW("iRegion", BCON_INT32(17))),
        WithMember(good, "iRegion", BCON_NEW("iRegion", BCON_UTF8("2"))),
        WithMember(good, "valueMulti", BCON_NEW("valueMulti", BCON_INT32(0))),
        WithMember(good, "listStateRegion", BCON_NEW("listStateRegion", "[", BCON_INT32(2), BCON_INT32(9), "]")),
        WithMember(good, "listStateRegion", BCON_NEW("listStateRegion", "[", "]")),
        Nested(10000),
    };
    for (const auto& bytes : damaged) {
        WriteBytes(file("DataSaveStateRegion.dat.dat"), bytes);
        std::size_t before = MovedAside(folder).size();
        StartLevel();
        EXPECT_EQ(DataRegion::Use->iRegion, 2);
        EXPECT_EQ(DataRegion::Use->valueMulti, 100);
        EXPECT_EQ(MovedAside(folder).size(), before + 1);
        // Without an overwrite option `copy_file` throws if the target exists, so this also
        // demands that the load has freed the main name and left the backup where it was.
        fs::copy_file(file("DataSaveStateRegion.dat.dat.bak"), file("DataSaveStateRegion.dat.dat"));
    }
    // Only a minor member wrong: read, that member at its default.
    WriteBytes(file("DataSaveStateRegion.dat.dat"),
               WithMember(good, "timerFBsharing", BCON_NEW("timerFBsharing", BCON_DOUBLE(-4))));
    std::size_t before = MovedAside(folder).size();
    StartLevel();
    EXPECT_EQ(DataRegion::Use->iRegion, 2);
    EXPECT_EQ(DataRegion::Use->timerFBsharing, 0);
    // The count is unchanged: a negative timer is repaired to 0 and the file stays in place.
    EXPECT_EQ(MovedAside(folder).size(), before);
}

// The main file with 222 reads, but only with one member defaulted. The backup with 111 read
// whole, so it is worth more and must not be pushed out by the repaired record.
TEST_F(Saves, ARecordReadWithDefaultsNeverReplacesTheBackup) {
    OnOffLineAutoSave_Mono autoSave(place);
    game().curMoney = 111;
    autoSave.Save();
    game().curMoney = 222;
    autoSave.Save();
    const std::vector<std::uint8_t> backup = ReadBytes(file("DataSave.dat.dat.bak"));
    WriteBytes(file("DataSave.dat.dat"), WithMember(ReadBytes(file("DataSave.dat.dat")), "watchmanTimer",
                                                    BCON_NEW("watchmanTimer", BCON_UTF8("x"))));
    place.health = std::make_shared<SaveHealth>();
    StartLevel();
    EXPECT_EQ(game().curMoney, 222);
    OnOffLineAutoSave_Mono again(place);
    game().curMoney = 333;
    ASSERT_TRUE(again.Save());
    // By the second save the main file is already one the game wrote itself. The backup must stay
    // even then, so the rule holds for the whole run and not just for the first save after the
    // load.
    game().curMoney = 444;
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(ReadBytes(file("DataSave.dat.dat.bak")), backup) << "the backup stays the last record that read whole";
    // A later start reads the game's own clean file, and its saves rotate again.
    place.health = std::make_shared<SaveHealth>();
    StartLevel();
    EXPECT_EQ(game().curMoney, 444);
    OnOffLineAutoSave_Mono(place).Save();
    // Now the clean 444 record has been rotated into the backup's place, so its bytes differ from
    // the old 111 record.
    EXPECT_NE(ReadBytes(file("DataSave.dat.dat.bak")), backup);
}

// Most negative timers are repaired, but here a value below zero is a valid state: it must come
// back unchanged and leave no entry in the list of defaulted members.
TEST_F(Saves, ADueDailyRewardIsNoRepair) {
    game().dailyReward_timerToNextDailyReward = -5000;
    OnOffLineAutoSave_Mono(place).Save();
    place.health = std::make_shared<SaveHealth>();
    StartLevel();
    EXPECT_EQ(game().dailyReward_timerToNextDailyReward, -5000);
    EXPECT_TRUE(place.health->readWithDefaults.empty());
}

TEST_F(Saves, FilesThatAreNotFilesAreSetAside) {
    OnOffLineAutoSave_Mono autoSave(place);
    game().curMoney = 111;
    autoSave.Save();
    // The second save puts 111 into the backup as well, which is all that is left once the main
    // file is removed.
    autoSave.Save();
    fs::remove(file("DataSave.dat.dat"));
    // Kind 0 puts a directory under the save's name, kind 1 a link to a target that does not
    // exist. Neither can be read as a file, yet both take up the name that the next save needs.
    for (int kind = 0; kind < 2; ++kind) {
        if (kind == 0)
            fs::create_directory(file("DataSave.dat.dat"));
        else
            fs::create_symlink(folder / "gone", file("DataSave.dat.dat"));
        std::size_t before = MovedAside(folder).size();
        ::testing::internal::CaptureStderr();
        StartLevel();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(game().curMoney, 111) << kind;
        EXPECT_EQ(MovedAside(folder).size(), before + 1) << kind;
        EXPECT_NE(log.find("DataSave.dat.dat cannot be read"), std::string::npos) << log;
        // `symlink_status` looks at the link itself. A plain `exists` follows it, and would report
        // a dangling link as gone even if it were still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file("DataSave.dat.dat"))));
    }
}

// A link waits where the temporary file goes. Opening that name for writing would follow it and
// overwrite the victim, so the save has to remove whatever stands there and create a file of its
// own.
TEST_F(Saves, TheTemporaryFileIsCreatedAfreshNeverThroughALink) {
    const fs::path victim = folder / "victim.txt";
    WriteBytes(victim, {'k', 'e', 'e', 'p'});
    fs::create_symlink(victim, file("DataSave.dat.dat.tmp"));
    game().curMoney = 5;
    ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save());
    EXPECT_EQ(ReadBytes(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
    // A stale temporary file of a killed run is replaced too.
    WriteBytes(file("DataSave.dat.dat.tmp"), {1, 2, 3});
    game().curMoney = 6;
    ASSERT_TRUE(OnOffLineAutoSave_Mono(place).Save());
    StartLevel();
    EXPECT_EQ(game().curMoney, 6);
}

// The new file is written on the old backup's blocks: only when the backup is a file of its own.
TEST_F(Saves, TheBackupTakenForTheNewFileIsNeverAnotherFilesName) {
    // A hard link makes the backup a second name of the victim's own data, and a symbolic link
    // leads to it. Writing the new record over either would destroy the victim, so the save must
    // notice both.
    for (const bool hardLink : {true, false}) {
        OnOffLineAutoSave_Mono autoSave(place);
        game().curMoney = 1;
        ASSERT_TRUE(autoSave.Save());
        ASSERT_TRUE(autoSave.Save());
        const fs::path victim = folder / "victim.txt";
        // Removing the name first gives each round a new file; truncating the old one would also
        // change any other name still linked to it. In the first round there is nothing to remove,
        // which `fs::remove` does not treat as an error.
        fs::remove(victim);
        WriteBytes(victim, {'k', 'e', 'e', 'p'});
        fs::remove(file("DataSave.dat.dat.bak"));
        if (hardLink)
            fs::create_hard_link(victim, file("DataSave.dat.dat.bak"));
        else
            fs::create_symlink(victim, file("DataSave.dat.dat.bak"));
        game().curMoney = 2;
        ASSERT_TRUE(autoSave.Save()) << hardLink;
        EXPECT_EQ(ReadBytes(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'})) << hardLink;
        StartLevel();
        EXPECT_EQ(game().curMoney, 2) << hardLink;
    }
}

TEST_F(Saves, AShorterSaveOnTheBackupsBlocksKeepsNoTailOfIt) {
    OnOffLineAutoSave_Mono autoSave(place);
    // 10 to the power 3000 has 3001 digits. Two saves put this long record into both the main file
    // and the backup, so the short third record is written over much longer content.
    mpz_ui_pow_ui(game().curMoney.get_mpz_t(), 10, 3000);
    ASSERT_TRUE(autoSave.Save());
    ASSERT_TRUE(autoSave.Save());
    game().curMoney = 3;
    ASSERT_TRUE(autoSave.Save());
    // A document states its own length in its first four bytes.
    const std::vector<std::uint8_t> bytes = ReadBytes(file("DataSave.dat.dat"));
    ASSERT_GE(bytes.size(), 4u);
    // Puts the little-endian length together: bytes 44, 1, 0, 0 give 44 + 256 = 300. The top byte
    // is widened before the shift, since shifting it by 24 as an `int` could reach the sign bit.
    // Any tail left from the old backup would make the file longer than this number.
    EXPECT_EQ(bytes.size(), bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::size_t>(bytes[3]) << 24);
    StartLevel();
    EXPECT_EQ(game().curMoney, 3);
}

// A failed save must return false, set `writeFailed`, and leave both the file on disk and the
// money in memory alone, so that the same object can simply save again once the obstacle is gone.
TEST_F(Saves, FailedWriteKeepsTheOldFileAndTheState) {
    OnOffLineAutoSave_Mono autoSave(place);
    game().curMoney = 5;
    ASSERT_TRUE(autoSave.Save());
    const auto before = ReadBytes(file("DataSave.dat.dat"));
    // Something the save cannot remove stands where its temporary file goes.
    fs::create_directories(file("DataSave.dat.dat.tmp") / "x");
    game().curMoney = 6;
    EXPECT_FALSE(autoSave.Save());
    EXPECT_TRUE(place.health->writeFailed);
    EXPECT_EQ(ReadBytes(file("DataSave.dat.dat")), before);
    EXPECT_EQ(game().curMoney, 6);
    fs::remove_all(file("DataSave.dat.dat.tmp"));
    EXPECT_TRUE(autoSave.Save()) << "the next save tries again";
    StartLevel();
    EXPECT_EQ(game().curMoney, 6);
}

// The saver was made while the folder existed, so this shows that `Save` creates the folder when
// it needs it and does not rely on an earlier check.
TEST_F(Saves, AFolderRemovedMeanwhileIsMadeAgain) {
    OnOffLineAutoSave_Mono autoSave(place);
    ASSERT_TRUE(autoSave.Save());
    fs::remove_all(folder);
    game().curMoney = 7;
    ASSERT_TRUE(autoSave.Save());
    StartLevel();
    EXPECT_EQ(game().curMoney, 7);
}

TEST_F(Saves, AFailedBackupNamesItsOwnError) {
    OnOffLineAutoSave_Mono autoSave(place);
    ASSERT_TRUE(autoSave.Save());
    // A directory with content blocks the backup's name, so the old main file cannot be kept and
    // the save must give up before replacing it.
    fs::create_directories(file("DataSave.dat.dat.bak") / "x");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(autoSave.Save());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("could not keep a backup"), std::string::npos) << log;
    // "Success" is the usual system text for error code 0. Finding it would mean that the message
    // was built from an error value that did not belong to the failed step.
    EXPECT_EQ(log.find("Success"), std::string::npos) << log;
    // The temporary file must be cleaned up after a failure too.
    EXPECT_FALSE(fs::exists(file("DataSave.dat.dat.tmp")));
}

TEST_F(Saves, NoSaveBeforeTheLevelStarts) {
    OnOffLineAutoSave_Mono autoSave(place);
    // `levelStarted` is a replaceable hook that `Save` asks first; when it says no, the call
    // returns false and creates no file.
    autoSave.levelStarted = [] { return false; };
    EXPECT_FALSE(autoSave.Save());
    EXPECT_FALSE(fs::exists(file("DataSave.dat.dat")));
}

// Decoding may change a record, here "-123" to "0" and 12 zones to 9, so the original is no use
// for the comparison. What must hold is that a second trip changes nothing more: `again` equals
// `decoded`.
TEST(SaveCodec, DecodedRecordsEncodeToTheSameRecord) {
    DataSave record;
    record.dateTime = DeviceTime(std::chrono::milliseconds(-62135596800000)); // year 1
    record.curMoneyBigIntString = "-123"; // money is never negative in a save: read as 0
    // Rows of different lengths and a negative counter, to show that the nested list needs no
    // fixed shape to be encoded.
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

// The file format pinned: both records with every member away from its default encode to the same
// bytes as every earlier version wrote (a reordered, renamed or retyped member moves the value).
std::uint64_t Fnv1a(const std::vector<std::uint8_t>& bytes) {
    // 64-bit FNV-1a: each byte is mixed in by xor before the multiplication, so the order of the
    // bytes counts. The product overflows on purpose; unsigned arithmetic wraps modulo 2 to the
    // power 64, and the hash relies on that.
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// A record of every format version written so far reads whole, with no repair, and says its
// version: the first is the producing city's, saved before the records carried one.
TEST(SaveCodec, ARecordOfEachFormatVersionReadsWhole) {
    // A record without `formatVersion` counts as version 1, because the first format did not store
    // the number.
    auto versionOf = [](const std::vector<std::uint8_t>& bytes) {
        bson_t doc;
        bson_iter_t it;
        EXPECT_TRUE(bson_init_static(&doc, bytes.data(), bytes.size()));
        return bson_iter_init_find(&it, &doc, "formatVersion") ? bson_iter_int32(&it) : 1;
    };
    std::vector<std::uint8_t> game = ReadBytes(fs::path(TT_CITY_SAVE_DIR) / "DataSave.dat.dat");
    std::vector<std::uint8_t> region = ReadBytes(fs::path(TT_CITY_SAVE_DIR) / "DataSaveStateRegion.dat.dat");
    // The first round reads the stored files, and each later round reads what the round before
    // encoded. The encoder is not told which version to write, so the checks at the top of a round
    // hold only if the number it writes is that round's own.
    for (int version = 1; version <= kSaveFormatVersion; ++version) {
        EXPECT_EQ(versionOf(game), version);
        EXPECT_EQ(versionOf(region), version);
        DataSave readGame;
        DataSaveStateRegion readRegion;
        std::vector<std::string> repaired;
        ASSERT_TRUE(DecodeDataSave(game, readGame, repaired)) << version;
        ASSERT_TRUE(DecodeDataSaveStateRegion(region, readRegion, repaired)) << version;
        // Compared with an empty list instead of testing the size, so that a failure prints the
        // names of the repaired members.
        EXPECT_EQ(repaired, std::vector<std::string>{}) << version;
        EXPECT_EQ(readRegion.iRegion, 1) << version;
        EXPECT_EQ(readGame.paramsBuildingList.size(), 9u) << version;
        // The next version's record: this one written again by today's game.
        game = EncodeDataSave(readGame);
        region = EncodeDataSaveStateRegion(readRegion);
    }
}

// A version number below the first excuses nothing: without its zones' money texts the record is
// lost as in any version, so the backup is tried (a fuzzed file with version 0 once read as whole).
TEST(SaveCodec, AVersionBelowTheFirstStillNeedsEveryProgressMember) {
    DataSave record;
    record.paramsBuildingList.resize(9);
    record.paramsBuildingBigIntegerSave.resize(9);
    const std::vector<std::uint8_t> whole = EncodeDataSave(record);
    // 1 is the lowest real version and serves as the yardstick: 0 and -7 must be refused exactly
    // as it is.
    for (int version : {0, -7, 1}) {
        bson_t source;
        ASSERT_TRUE(bson_init_static(&source, whole.data(), whole.size()));
        bson_t edited;
        bson_init(&edited);
        // The version is dropped to be replaced below, and the checksum so that the refusal comes
        // from the lost money texts and not from a mismatch.
        bson_copy_to_excluding_noinit(&source, &edited, "paramsBuildingBigIntegerSave", "formatVersion", "checksum",
                                      nullptr);
        bson_append_int32(&edited, "formatVersion", -1, version);
        const std::vector<std::uint8_t> bytes(bson_get_data(&edited), bson_get_data(&edited) + edited.len);
        bson_destroy(&edited);
        DataSave read;
        std::vector<std::string> repaired;
        EXPECT_FALSE(DecodeDataSave(bytes, read, repaired)) << version;
    }
}

TEST(SaveCodec, BothRecordsEncodeToThePinnedBytes) {
    DataSave game;
    game.txt_boss_reminderOn = game.FBLoggedInOn = game.popUpLikeOn = game.trainingOff = true;
    game.trainingLessons = {true, false, true};
    game.dateTime = DeviceTime(std::chrono::milliseconds(1'700'000'000'123));
    game.curMoneyBigIntString = "123456789012345678901234567890";
    game.shopMultiMoneyX2 = 5;
    // 2 to the power 40 does not fit into 32 bits, so narrowing the stored type would change the
    // bytes.
    game.curCrystal = 1ull << 40;
    game.moneyGangsters = MoneyGangsters(0.5f);
    game.moneyGangsters.ValMoneyGangsters(4321);
    game.moneyGangsters.TempMoneyGangstersBossWork(12);
    game.watchmanTimer = 99.5f;
    game.multiGlobalMafiosoSpeedX2 = 2;
    game.multiGlobalProfitX3 = 3;
    game.shopBuyItems = std::vector<std::vector<int>>{{1, 0, -1}, {}, {7}};
    game.dailyReward_CurGetOn = 4;
    game.dailyReward_timerToNextDailyReward = -12.25f;
    game.dailyReward_moneyGetXMulti = 1.5f;
    game.dailyReward_gangsterGetXMulti = 2.5f;
    // The two zones get different values (levels 10 and 20 billion, coins 55 and 110, prices 66
    // and 132), so mixing up their order would change the hash.
    for (int z = 1; z <= 2; ++z) {
        ParamsZoneBuilding zone;
        zone.onBildingZone = zone.onAutoHarvest = true;
        zone.levelZone = 10'000'000'000ull * z;
        zone.curProgressBar = 0.75f;
        zone.curSegmentNumer = 7;
        zone.multiZoneCountMoneyToOneTimeX = 3;
        zone.multiZoneSpeedX = 4;
        zone.coinAccrued = 55 * z;
        zone.pricesUpgrade = 66 * z;
        zone.OnNumFriends(1);
        game.paramsBuildingList.push_back(zone);
        // The same amounts again as texts, because the zone's money is written from this parallel
        // list.
        game.paramsBuildingBigIntegerSave.push_back({std::to_string(55 * z), std::to_string(66 * z)});
    }
    game.onBunnerFriendsInfo = true;
    game.roulette.numFreeRotat(1);
    game.roulette.listTimeToNewrotation = {100, 3600};
    game.buildingSingle = SingleEventTable();
    game.buildingSingle[3].enable = true;
    game.bootStamp = BootStamp{"6f1c2a9e-boot", 987654321};
    game.commitNumber = 42;
    const DataSaveStateRegion region{3, 1000, 17.5f, {StateRegion::enable, StateRegion::can, StateRegion::off}, 42};
    // A mismatch means that the bytes on disk have changed, even if every round trip still passes,
    // since encoder and decoder can drift together. Files that players already have would still be
    // in the old layout.
    EXPECT_EQ(Fnv1a(EncodeDataSave(game)), 1327953944163932549u);
    EXPECT_EQ(Fnv1a(EncodeDataSaveStateRegion(region)), 3401831940936182686u);
}
// The member tables' defaults are the records' own: a record that holds only its progress reads
// as a fresh record with that progress, and every member it lacks is named.
TEST(SaveCodec, MembersMissingFromAFileTakeTheFreshRecordsValues) {
    // Holds all the progress members and nothing more. The zone list needs one entry to count as
    // progress, but that entry may be empty, and each of its members is then reported by itself.
    bson_t* doc = BCON_NEW("curMoneyBigIntString", BCON_UTF8("5"), "curCrystal", BCON_INT64(150), "moneyGangsters", "{",
                           "ValMoneyGangsters", BCON_INT64(0), "TempMoneyGangstersBossWork", BCON_INT64(0), "}",
                           "paramsBuildingList", "[", "{", "}", "]", "paramsBuildingBigIntegerSave", "[", "{",
                           "coinAccrued", BCON_UTF8("0"), "pricesUpgrade", BCON_UTF8("0"), "}", "]");
    const std::uint8_t* data = bson_get_data(doc);
    const std::vector<std::uint8_t> bytes(data, data + doc->len);
    bson_destroy(doc);
    DataSave read;
    std::vector<std::string> repaired;
    ASSERT_TRUE(DecodeDataSave(bytes, read, repaired));
    DataSave fresh;
    fresh.curMoneyBigIntString = "5";
    fresh.paramsBuildingList.resize(1);
    fresh.paramsBuildingBigIntegerSave.resize(1);
    // Only the analytics events are never read back.
    read.buildingSingle = fresh.buildingSingle;
    EXPECT_EQ(read, fresh);
    // The comparison includes the order, so names must be reported in this sequence. Nested
    // members carry their path, with a zone's index in the middle, while the wholly absent
    // `roulette` is named once and not by its parts. `bootStamp` and `commitNumber` are absent too
    // but are not expected in the list.
    const std::vector<std::string> missing = {"txt_boss_reminderOn",
                                              "FBLoggedInOn",
                                              "popUpLikeOn",
                                              "trainingOff",
                                              "trainingLessons",
                                              "dateTime",
                                              "shopMultiMoneyX2",
                                              "moneyGangsters.powerMoneyGangsters",
                                              "watchmanTimer",
                                              "multiGlobalMafiosoSpeedX2",
                                              "multiGlobalProfitX3",
                                              "shopBuyItems",
                                              "dailyReward_CurGetOn",
                                              "dailyReward_timerToNextDailyReward",
                                              "dailyReward_moneyGetXMulti",
                                              "dailyReward_gangsterGetXMulti",
                                              "paramsBuildingList.0.onBildingZone",
                                              "paramsBuildingList.0.levelZone",
                                              "paramsBuildingList.0.curProgressBar",
                                              "paramsBuildingList.0.curSegmentNumer",
                                              "paramsBuildingList.0.onAutoHarvest",
                                              "paramsBuildingList.0.multiZoneCountMoneyToOneTimeX",
                                              "paramsBuildingList.0.multiZoneSpeedX",
                                              "paramsBuildingList.0.OnNumFriends",
                                              "onBunnerFriendsInfo",
                                              "roulette"};
    EXPECT_EQ(repaired, missing);

    doc = BCON_NEW("iRegion", BCON_INT32(0), "valueMulti", BCON_INT32(1), "listStateRegion", "[", BCON_INT32(2), "]");
    data = bson_get_data(doc);
    const std::vector<std::uint8_t> regionBytes(data, data + doc->len);
    bson_destroy(doc);
    DataSaveStateRegion region;
    // The list still holds the names from the game record above and would spoil the comparison at
    // the end.
    repaired.clear();
    ASSERT_TRUE(DecodeDataSaveStateRegion(regionBytes, region, repaired));
    // The stored state 2 reads as `enable`, the absent timer as 0, and the last member stays empty
    // without being reported as a repair.
    EXPECT_EQ(region, (DataSaveStateRegion{0, 1, 0, {StateRegion::enable}, std::nullopt}));
    EXPECT_EQ(repaired, std::vector<std::string>{"timerFBsharing"});
}

} // namespace
