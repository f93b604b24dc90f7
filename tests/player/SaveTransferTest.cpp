// The game carried as one line of text from one data folder to another: through the command
// line's --export FILE and --import FILE, and through the settings' transfer panel.
#include "app/Transfer.h"
#include "platform/files/TextCoding.h"
#include "economy/DataSaveBson.h"
#include "economy/DataSaveFiles.h"
#include "player/transfer/SaveTransfer.h"
#include "tests/KilledAtOperation.h"
#include "tests/characters/ScriptedGame.h"

#include <cstdlib>
#include <map>

namespace {

namespace fs = std::filesystem;

class SaveTransferTest : public ScriptedGame {
protected:
    // A game well under way in region 1: zones and levels bought, money, gangsters and crystals.
    void SetUp() override {
        ScriptedGame::SetUp();
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            for (int zone : {1, 2, 3}) game.zoneBuildingDict.at(zone).onBildingZone = true;
            game.zoneBuildingDict.at(2).levelZone = 17;
            game.curMoney = BigInteger("98765432109876543210");
            game.curCrystal = 321;
            game.moneyGangsters.ValMoneyGangsters(44);
        });
        home = options.dataDir;
        line = (dir / "line.txt").string();
    }

    int Transfer(const std::string& dataDir, const std::string& exportFile, const std::string& importFile) {
        app::Options o = options;
        o.dataDir = dataDir;
        o.exportFile = exportFile;
        o.importFile = importFile;
        return app::RunTransfer(o);
    }

    static std::map<std::string, std::string> Files(const fs::path& folder) {
        std::map<std::string, std::string> files;
        if (!fs::exists(folder)) return files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string home, line;
};

TEST_F(SaveTransferTest, AnExportedGameImportedElsewherePlaysOnIdentically) {
    ASSERT_EQ(Transfer(home, line, ""), 0);
    const std::string other = (dir / "other").string();
    ASSERT_EQ(Transfer(other, "", line), 0);

    const nlohmann::json here = Play("wait 10\n");
    options.dataDir = other;
    const nlohmann::json there = Play("wait 10\n");
    EXPECT_EQ(here["scene"], 1);
    EXPECT_EQ(here["game"]["curMoney"], "98765432109876543210");
    EXPECT_EQ(here["game"], there["game"]);
    EXPECT_EQ(here["region"], there["region"]);
    EXPECT_EQ(here, there);
}

TEST_F(SaveTransferTest, TheReplacedGameIsKeptAsALineThatImportsBack) {
    ASSERT_EQ(Transfer(home, line, ""), 0);
    const std::string fresh = (dir / "fresh").string();
    const std::string freshLine = (dir / "fresh.txt").string();
    options.dataDir = fresh;
    Play("wait 9\n");
    ASSERT_EQ(Transfer(fresh, freshLine, ""), 0);
    ASSERT_EQ(Transfer(fresh, "", line), 0);
    const fs::path backup = fs::path(fresh) / "DataSave.replaced-1.txt";
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(Read(backup.string()), Read(freshLine));
    ASSERT_EQ(Transfer(fresh, "", backup.string()), 0);
    EXPECT_TRUE(fs::exists(fs::path(fresh) / "DataSave.replaced-2.txt"));
}

// Any damage to a line, one character anywhere, a cut or a foreign text, is refused with exit
// code 2 and the data folder stays byte for byte as it was (or is never made).
TEST_F(SaveTransferTest, ADamagedLineIsRefusedAndChangesNothing) {
    ASSERT_EQ(Transfer(home, line, ""), 0);
    const std::string good = Read(line);
    const std::size_t checksumAt = good.rfind('.') + 1;
    const std::size_t regionAt = good.rfind('.', checksumAt - 2) + 1;
    std::vector<std::pair<std::string, std::string>> bad;
    for (std::size_t at : {std::size_t(0), std::size_t(14), regionAt - 3, regionAt + 2, checksumAt + 5}) {
        std::string changed = good;
        changed[at] = changed[at] == 'A' ? 'B' : 'A';
        bad.emplace_back("one character at " + std::to_string(at), changed);
    }
    bad.emplace_back("cut short", good.substr(0, good.size() / 2));
    bad.emplace_back("foreign text", "hello, this is no save\n");
    bad.emplace_back("empty", "");
    // A good checksum over parts that are no records: a made-up line, not a damaged one.
    const std::string madeUp = "TurfTycoon-1.AAAA.AAAA";
    bad.emplace_back("no records", madeUp + "." + files::Sha256Hex(madeUp));
    // Whole and sealed, but a record larger than any save file the game loads.
    SaveTransfer::Refusal refusal{};
    std::optional<SaveTransfer::Game> huge = SaveTransfer::Read(good, refusal);
    ASSERT_TRUE(huge);
    huge->game.buildingSingle[1].nameEvent.assign(kMaxRecordBytes, 'x');
    bad.emplace_back("a record too large to load", SaveTransfer::LineOf(*huge));

    const std::string target = (dir / "target").string();
    Transfer(target, "", line);
    const auto before = Files(target);
    for (const auto& [what, text] : bad) {
        const std::string file = (dir / "bad.txt").string();
        std::ofstream(file, std::ios::binary) << text;
        EXPECT_EQ(Transfer(target, "", file), 2) << what;
        EXPECT_EQ(Files(target), before) << what;
        EXPECT_EQ(Transfer((dir / "never").string(), "", file), 2) << what;
        EXPECT_FALSE(fs::exists(dir / "never")) << what;
    }
}

// The same inside the game: the settings' transfer panel, tapped where dumps show its buttons,
// copies the line to the clipboard on one folder and takes it from the clipboard on another.
class SaveTransferPanel : public SaveTransferTest {
protected:
    // The other folder holds a young game of its own, past the tutorial, that the import replaces.
    void SetUp() override {
        SaveTransferTest::SetUp();
        other = (dir / "other").string();
        options.dataDir = other;
        options.now = "2026-03-01T08:30:00";
        ASSERT_TRUE(SavePastTutorial(other, *options.now));
        Prepare([](DataGame& game) {
            game.trainingOff = true;
            game.zoneBuildingDict.at(1).onBildingZone = true;
            game.curMoney = BigInteger(500);
        });
        // Where the panels' buttons are, from dumps of the other folder's game.
        const nlohmann::json city = Play("wait 9\n");
        open = "wait 9\ntap " + At(city, "ButtonSettings") + "\nwait 1\n";
        const nlohmann::json settings = Play(open);
        open += "tap " + At(settings, "ModelSettings/Transfer") + "\nwait 1\n";
        const nlohmann::json panel = Play(open);
        EXPECT_TRUE(Visible(panel, "ModelSaveTransfer/Panel")) << "the settings open the transfer panel";
        exportAt = At(panel, "ModelSaveTransfer/Choice/Export");
        importAt = At(panel, "ModelSaveTransfer/Choice/Import");
    }

    // With TT_SCREENSHOT_DIR set, a script line that keeps the frame there for looking at.
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("TT_SCREENSHOT_DIR");
        return folder ? "shot " + (fs::path(folder) / name).string() + "\n" : "";
    }
    // The saved records and any backups: what an import may change.
    static std::map<std::string, std::string> Saves(const fs::path& folder) {
        std::map<std::string, std::string> saves = Files(folder);
        std::erase_if(saves, [](const auto& file) { return file.first.rfind("DataSave", 0) != 0; });
        return saves;
    }

    // The home game's line, copied by a tap on Export.
    std::string Exported() {
        options.dataDir = home;
        const nlohmann::json copied = Play(open + "tap " + exportAt + "\nwait 0.5\n" + Shot("transfer-exported.png"));
        EXPECT_EQ(Text(copied, "ModelSaveTransfer/Message"), "Your game is on the clipboard:");
        EXPECT_EQ(Text(copied, "ModelSaveTransfer/Line").rfind("TurfTycoon-1.", 0), 0u);
        options.dataDir = other;
        return copied["clipboard"].get<std::string>();
    }

    std::string other, open, exportAt, importAt;
};

TEST_F(SaveTransferPanel, AGameExportedOnOneFolderAndImportedOnAnotherPlaysOnIdentically) {
    const std::string line = Exported();
    const std::string paste = "clipboard " + line + "\n" + open + "tap " + importAt + "\nwait 0.5\n";
    const nlohmann::json asked = Play(paste + Shot("transfer-confirm.png"));
    EXPECT_EQ(Text(asked, "ModelSaveTransfer/Confirm/Value_money"), "98.76<size=70%>aa");
    EXPECT_EQ(Text(asked, "ModelSaveTransfer/Confirm/Value_gangsters"), "44<size=70%>");
    EXPECT_EQ(Text(asked, "ModelSaveTransfer/Confirm/Value_region"), "The Docks");
    EXPECT_EQ(asked["game"]["curMoney"], "500") << "asking changes nothing";
    EXPECT_TRUE(Saves(other).count("DataSave.replaced-1.txt") == 0);

    // Confirmed, the level starts again, loading screen and all, on the imported game.
    const nlohmann::json replaced =
        Play(paste + "tap " + At(asked, "ModelSaveTransfer/Confirm/Replace") + "\nwait 10\n");
    EXPECT_EQ(replaced["scene"], 1);
    EXPECT_EQ(replaced["keyStateGame"], 203);
    EXPECT_EQ(replaced["game"]["curMoney"], "98765432109876543210");
    EXPECT_FALSE(Object(replaced, "ModelSaveTransfer/Panel"));
    EXPECT_TRUE(Saves(other).count("DataSave.replaced-1.txt")) << "the replaced game is kept";

    nlohmann::json there = Play("wait 10\n");
    options.dataDir = home;
    nlohmann::json here = Play("wait 10\n");
    EXPECT_EQ(here["game"]["curMoney"], "98765432109876543210");
    // Each folder's last save lies ahead of the clock both start on: no absence for either.
    EXPECT_EQ(here["region"]["tempOfflineSeconds"], 0);
    EXPECT_EQ(there["region"]["tempOfflineSeconds"], 0);
    EXPECT_EQ(here, there);
}

// A save and a pause at once after Replace (a hasty player putting the phone away) never write the
// game that was replaced over the imported one.
TEST_F(SaveTransferPanel, ASaveOrAPauseRightAfterReplaceKeepsTheImportedGame) {
    const std::string paste = "clipboard " + Exported() + "\n" + open + "tap " + importAt + "\nwait 0.5\n";
    const nlohmann::json asked = Play(paste);
    Play(paste + "tap " + At(asked, "ModelSaveTransfer/Confirm/Replace") + "\nsave\naway 60\n");
    EXPECT_EQ(Play("wait 10\n")["game"]["curMoney"], "98765432109876543210");
}

// A paste's Replace tapped in the game, the run killed at each of its file operations in turn:
// every start after it finds the game that was there or the pasted one, never a mix of them.
TEST_F(SaveTransferPanel, APasteReplaceKilledAtAnyFileOperationLeavesTheOldGameOrTheNew) {
    const std::string paste = "clipboard " + Exported() + "\n" + open + "tap " + importAt + "\nwait 0.5\n";
    const nlohmann::json asked = Play(paste);
    const std::string replace = paste + "tap " + At(asked, "ModelSaveTransfer/Confirm/Replace") + "\nwait 10\n";
    auto game = [&](const std::string& folder) {
        const SavedGame found = ReadSavedGame(SavePlace{folder});
        if (!found.game || !found.region) return std::string("none");
        return found.game->curMoneyBigIntString + " in region " + std::to_string(found.region->iRegion);
    };
    const fs::path pristine = dir / "pristine";
    fs::copy(other, pristine);
    const std::string old = game(other);
    const std::string pasted = game(home);
    ASSERT_NE(old, pasted);
    int n = 1;
    std::map<std::string, int> found;
    for (;; ++n) {
        fs::remove_all(other);
        fs::copy(pristine, other);
        const bool finished = RunsToTheEndBeforeOperation(n, [&] { Play(replace); });
        const std::string now = game(other);
        ++found[now];
        EXPECT_TRUE(now == old || now == pasted) << "killed at file operation " << n << ": " << now;
        if (finished) break;
    }
    std::printf("paste-Replace in the game: %d file operations in the run; killed at each, %d starts found the old "
                "game, %d the pasted one\n",
                n - 1, found[old], found[pasted]);
    EXPECT_EQ(game(other), pasted);
    EXPECT_GT(found[old], 0);
}

// The import's writes killed at each of their file operations in turn: every start after it finds
// the game that was there or the imported one, never one's city with the other's region.
TEST_F(SaveTransferTest, AnImportKilledAtAnyFileOperationLeavesTheOldGameOrTheNew) {
    ASSERT_EQ(Transfer(home, line, ""), 0);
    SaveTransfer::Refusal refusal{};
    std::optional<SaveTransfer::Game> imported = SaveTransfer::Read(Read(line), refusal);
    ASSERT_TRUE(imported);
    const std::string target = (dir / "target").string();
    ASSERT_EQ(Transfer(target, "", line), 0);
    // The game the import replaces: another city in another region.
    SaveTransfer::Game old = *imported;
    old.game.curMoneyBigIntString = "12345";
    old.region.iRegion = 3;
    const std::string oldLine = (dir / "old.txt").string();
    std::ofstream(oldLine) << SaveTransfer::LineOf(old) << "\n";
    ASSERT_EQ(Transfer(target, "", oldLine), 0);
    const fs::path pristine = dir / "pristine";
    fs::copy(target, pristine);

    auto which = [&] {
        const SavedGame found = ReadSavedGame(SavePlace{target});
        if (!found.game || !found.region) return std::string("none");
        const std::pair<std::string, int> game{found.game->curMoneyBigIntString, found.region->iRegion};
        if (game == std::pair{old.game.curMoneyBigIntString, old.region.iRegion}) return std::string("old");
        if (game == std::pair{imported->game.curMoneyBigIntString, imported->region.iRegion}) return std::string("new");
        return game.first + " in region " + std::to_string(game.second);
    };
    int n = 1;
    std::map<std::string, int> found;
    for (;; ++n) {
        fs::remove_all(target);
        fs::copy(pristine, target);
        const bool finished = RunsToTheEndBeforeOperation(n, [&] { Transfer(target, "", line); });
        const std::string game = which();
        ++found[game];
        EXPECT_TRUE(game == "old" || game == "new") << "killed at file operation " << n << ": " << game;
        if (finished) break;
    }
    std::printf("import: %d file operations; killed at each, %d starts found the old game, %d the new\n", n - 1,
                found["old"], found["new"]);
    EXPECT_EQ(which(), "new");
}

// Whatever the clipboard holds that is not a whole good line is refused with a message, and the
// saved game stays as it was.
TEST_F(SaveTransferPanel, ADamagedOrForeignClipboardIsRefusedAndChangesNothing) {
    const std::string line = Exported();
    std::string changed = line;
    changed[line.size() / 2] = changed[line.size() / 2] == 'A' ? 'B' : 'A';
    const struct {
        const char* what;
        std::string clipboard;
        const char* message;
    } cases[] = {
        {"one character changed", changed, "The game on the clipboard is damaged or cut short. Nothing was changed."},
        {"cut short", line.substr(0, line.size() - 9),
         "The game on the clipboard is damaged or cut short. Nothing was changed."},
        {"foreign text", "hello, this is no save", "The clipboard holds no Turf Tycoon game. Nothing was changed."},
        {"nothing", "", "The clipboard holds no text. Nothing was changed."},
    };
    for (const auto& c : cases) {
        const auto before = Saves(other);
        const std::string paste = c.clipboard.empty() ? "" : "clipboard " + c.clipboard + "\n";
        const nlohmann::json refused = Play(paste + open + "tap " + importAt + "\nwait 0.5\n" +
                                            (c.clipboard == changed ? Shot("transfer-refused.png") : ""));
        EXPECT_EQ(Text(refused, "ModelSaveTransfer/Message"), c.message) << c.what;
        EXPECT_FALSE(Object(refused, "ModelSaveTransfer/Confirm/Replace")) << c.what;
        EXPECT_EQ(refused["game"]["curMoney"], "500") << c.what;
        const auto after = Saves(other);
        EXPECT_EQ(after.size(), before.size()) << c.what << ": no backup, no other record";
    }
}

} // namespace
