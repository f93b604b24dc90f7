#include "platform/files/LineFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class LineFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path folder = fs::temp_directory_path() / ("tt-linefile-" + std::to_string(::getpid()));
    fs::path path = folder / "lines.jsonl";
};

// A torn last line (a power cut in the middle of a write) is cut back to the last whole line at
// the next opening, so the next line starts on a line of its own; a file of nothing but a torn
// line is emptied.
TEST_F(LineFileTest, ATornTailIsCutBackWhenOpened) {
    std::ofstream(path) << "first\nsecond\nthi";
    files::LineFile file(path, 1000);
    std::string error;
    ASSERT_TRUE(file.Open(error)) << error;
    EXPECT_TRUE(file.Append("third"));
    EXPECT_EQ(Read(path), "first\nsecond\nthird\n");
    file.Close();
    std::ofstream(path) << "torn";
    ASSERT_TRUE(file.Open(error)) << error;
    EXPECT_TRUE(file.Append("whole"));
    EXPECT_EQ(Read(path), "whole\n");
}

// Past its size the file moves to .1 and a new one begins; a link (soft or hard) under the name is
// refused, and the file it leads to is neither written nor cut.
TEST_F(LineFileTest, RotatesAndRefusesALink) {
    files::LineFile file(path, 10);
    std::string error;
    ASSERT_TRUE(file.Open(error)) << error;
    file.Append("0123456789");
    file.Append("next");
    EXPECT_EQ(Read(path.string() + ".1"), "0123456789\n");
    EXPECT_EQ(Read(path), "next\n");
    file.Close();
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "keep";
    for (const bool hard : {false, true}) {
        fs::remove(path);
        if (hard)
            fs::create_hard_link(victim, path);
        else
            fs::create_symlink(victim, path);
        error.clear();
        EXPECT_FALSE(file.Open(error)) << hard;
        EXPECT_NE(error.find("lines.jsonl"), std::string::npos) << error;
        EXPECT_FALSE(file.Append("through?"));
        // "keep" has no line end: an opening that took it for a torn tail would have cut it.
        EXPECT_EQ(Read(victim), "keep") << hard;
    }
}

} // namespace
