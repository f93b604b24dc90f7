// The game carried as one line of text from one data folder to another, through the command
// line's --export FILE and --import FILE.
#include "app/Transfer.h"
#include "platform/files/TextCoding.h"
#include "tests/characters/ScriptedGame.h"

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

} // namespace
