#include "platform/files/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        files::Log::Use.reset();
        fs::remove_all(folder);
    }
    std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // What a few lines print on stderr.
    std::string Console(bool verbose) {
        files::Log::Use = std::make_unique<files::Log>(verbose);
        ::testing::internal::CaptureStderr();
        files::LogDebug("a step");
        files::LogWarning("a warning");
        files::LogError("an error");
        return ::testing::internal::GetCapturedStderr();
    }

    fs::path folder = fs::temp_directory_path() / ("tt-log-" + std::to_string(::getpid()));
    fs::path log = folder / files::Log::kFileName;
};

// The console keeps to warnings and errors unless verbose; the file has every line.
TEST_F(LogFile, DebugLinesReachTheConsoleOnlyWhenVerbose) {
    EXPECT_EQ(Console(false), "a warning\nan error\n");
    EXPECT_EQ(Console(true), "a step\na warning\nan error\n");
    files::Log::Use.reset();
    ::testing::internal::CaptureStderr();
    files::LogDebug("dropped");
    files::LogWarning("kept");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kept\n") << "without a log";

    files::Log::Use = std::make_unique<files::Log>(false);
    std::string error;
    ASSERT_TRUE(files::Log::Use->OpenFile(folder, error)) << error;
    ::testing::internal::CaptureStderr();
    files::LogDebug("a step");
    files::LogWarning("a warning");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read(log), "debug: a step\nwarning: a warning\n");
}

// Past its size the file moves to .1 (replacing the older one) and a new one begins, so the log
// never holds much more than twice the bound.
TEST_F(LogFile, RotatesPastItsSize) {
    std::ofstream(log.string() + ".1") << "oldest\n";
    files::Log::Use = std::make_unique<files::Log>(false);
    std::string error;
    ASSERT_TRUE(files::Log::Use->OpenFile(folder, error)) << error;
    const std::string line(1000, 'x');
    for (std::uintmax_t written = 0; written <= files::Log::kMaxBytes + 5000; written += line.size())
        files::LogDebug(line);
    // What came after the move: the last lines, with the blank fillers that keep lines within pages.
    EXPECT_LT(fs::file_size(log), 40000u);
    EXPECT_GT(fs::file_size(log.string() + ".1"), files::Log::kMaxBytes);
    EXPECT_EQ(Read(log.string() + ".1").find("oldest"), std::string::npos);
}

// A link or a pipe planted under the log's name is never written through.
TEST_F(LogFile, WritesOnlyARegularFile) {
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, log);
    files::Log file(false);
    std::string error;
    EXPECT_FALSE(file.OpenFile(folder, error));
    EXPECT_NE(error.find(log.string()), std::string::npos) << error;
    ::testing::internal::CaptureStderr();
    file.Write(files::Log::Level::Warning, "through the link?");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read(victim), "keep");
    fs::remove(log);
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    EXPECT_FALSE(file.OpenFile(folder, error)) << "refused, not waited on";
}

} // namespace
