// The real game, killed right after a lasting step of play, finds that step in its next start:
// every such step reaches the disk before the frame after it ends, not at some later save.
#include "economy/DataSaveFiles.h"
#include "tests/PastTutorial.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kNow = "2026-03-01T08:30:00";

struct KilledGame : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("tt-killed-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The game's output goes to game.log, which a failure names.
    pid_t Start(const std::vector<std::string>& args) {
        std::vector<std::string> all = {TT_GAME, "--headless",  "--data-dir", data.string(), "--now", kNow,
                                        "--seed", "5",          "--ads",      "watched",     "--language", "English"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        const std::string log = (dir / "game.log").string();
        posix_spawn_file_actions_addopen(&output, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&output, 1, 2);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, TT_GAME, &output, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&output);
        return pid;
    }

    // Plays `script` in the real game and kills it (SIGKILL: no quit, no pause, no save of its
    // own) while it writes its dump to a pipe at the script's end: answers that dump, the game as
    // it was when it died.
    json PlayAndKill(const std::string& script) {
        const fs::path pipe = dir / "stop", file = dir / "play.txt";
        EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::ofstream(file) << script << "dump " << pipe.string() << "\nwait 600\n";
        const pid_t pid = Start({"--script", file.string()});
        const int fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        std::string text;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        int status = 0;
        // The dump is larger than the pipe holds: the game waits in it until it is killed.
        while (std::chrono::steady_clock::now() < until && ::waitpid(pid, &status, WNOHANG) == 0) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
                char buffer[4096];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) text.append(buffer, size_t(n));
                if (text.size() > 4 * sizeof buffer) break;
            }
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // The rest of the dump, written by nobody now.
        ::fcntl(fd, F_SETFL, 0);
        for (char buffer[4096];;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, size_t(n));
        }
        ::close(fd);
        fs::remove(pipe);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended before its dump: " << Log();
        return json::parse(text, nullptr, false);
    }

    std::string Log() const {
        std::ifstream in(dir / "game.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The next start of the game, played for `seconds` and quit: its dump.
    json NextStart(double seconds = 9) {
        const fs::path file = dir / "next.json";
        const pid_t pid = Start({"--seconds", std::to_string(seconds), "--dump", file.string()});
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Log();
        std::ifstream in(file);
        return json::parse(in, nullptr, false);
    }
};

// Each step of play, killed right after it: what it changed (`field`, a pointer into the dump)
// differs from the start and is the same in the next start. The hand-over's step is read from the
// saved record, as the next start reads it: that start pays whatever the boss still owes and so
// would show the same whether the step was saved or not.
TEST_F(KilledGame, EveryLastingStepIsFoundAfterAKill) {
    const auto zone1 = [](DataGame& g, int level) {
        g.zoneBuildingDict.at(1).onBildingZone = true;
        g.zoneBuildingDict.at(1).levelZone = level;
        g.popUpLikeOn = true;
    };
    const struct {
        const char* step;
        std::function<void(DataGame&)> city;
        std::string script;
        const char* field;
    } cases[] = {
        {"purchase", [](DataGame& g) { g.popUpLikeOn = true; }, "wait 10\ntap-object Building_1\nwait 1\ntap-object Ok\nwait 0.4\n",
         "/game/zoneBuildingDict/1/onBildingZone"},
        {"level-up",
         [&](DataGame& g) {
             zone1(g, 1);
             g.curMoney = BigInteger("1000000000");
         },
         "wait 10\ntap-object ButtonLevelZoneUp\nwait 1\ntap-object Building_1\nwait 0.5\n"
         "tap-object ButtonLevelCancel\nwait 0.3\n",
         "/game/zoneBuildingDict/1/levelZone"},
        {"hand-over step", [&](DataGame& g) { zone1(g, 15); },
         "wait 9\ntap-object Boss\nwait 0.5\ntap-object Ok\nwait 0.6\ntap-object Building_1\nwait 0.5\n"
         "tap-object Building_1\nwait 0.5\ntap-object Building_1\nwait 1.5\n",
         "/game/moneyGangsters/ValMoneyGangsters"},
        {"region purchase",
         [&](DataGame& g) {
             zone1(g, 1);
             g.curMoney = BigInteger("1000000000000");
         },
         "wait 10\ntap 0.925 0.594\nwait 0.5\ntap 0.864 0.574\nwait 0.6\ntap 0.5 0.269\nwait 1\n", "/region/iRegion"},
        {"daily claim", [&](DataGame& g) { zone1(g, 1); },
         "wait 10\ntap-object ButtonDailyReward\nwait 1\ntap-object Claim\nwait 0.3\n", "/game/dailyReward_CurGetOn"},
        {"wheel prize", [&](DataGame& g) { zone1(g, 1); },
         "wait 10\ntap-object ButtonRoulette\nwait 1\ntap-object Spin\nwait 25\n", "/game/roulette/numFreeRotat"},
        {"shop purchase",
         [&](DataGame& g) {
             zone1(g, 1);
             g.curMoney = BigInteger("1000000000000");
         },
         "wait 10\ntap-object ButtonShop\nwait 1\ntap-object Buy\nwait 0.3\n", "/game/saveShopBuyItems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        fs::remove_all(data);
        ASSERT_TRUE(SavePastTutorial(data.string(), kNow, c.city));
        const json::json_pointer field(c.field);
        const json killed = PlayAndKill("wait 9\ndump " + (dir / "before.json").string() + "\n" + c.script);
        ASSERT_TRUE(killed.is_object()) << "no dump from the killed game";
        std::ifstream in(dir / "before.json");
        const json before = json::parse(in, nullptr, false);
        ASSERT_TRUE(before.is_object());
        EXPECT_NE(before[field], killed[field]) << "the step did nothing";
        if (std::string(c.step) == "hand-over step") {
            SavePlace place;
            place.folder = data.string();
            const std::optional<DataSave> saved = ReadGameRecord(place);
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->moneyGangsters.ValMoneyGangsters(), killed[field].get<uint64_t>());
            EXPECT_FALSE(saved->paramsBuildingList.at(0).onBildingZone);
            continue;
        }
        EXPECT_EQ(NextStart()[field], killed[field]);
    }
}

} // namespace
