/*
 * Checks how a command line becomes options or a refusal. The tests go through one helper that
 * puts a program name before the arguments, then read the result: options are set on success,
 * otherwise an exit code and a message tell why there are none. Refusals exit with 2, the help
 * request with 0.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the arguments without the program name: an empty list still reaches the parser as a count
// of 1. No null pointer follows the last argument, so the count is the only bound.
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "turf-tycoon");
    return app::ParseOptions(int(args.size()), args.data());
}

TEST(Options, AnEmptyDataFolderIsRefusedNotTakenForTheDefault) {
    // The other flags form a pair accepted below, so the refusal comes from the empty folder.
    auto r = Parse({"--headless", "--seconds", "1", "--data-dir", ""});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find("--data-dir"), std::string::npos) << r.message;
}

TEST(Options, DefaultsAndValues) {
    auto none = Parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_DOUBLE_EQ(none.options->dt, 1.0 / 60.0);
    EXPECT_FALSE(none.options->seconds);
    EXPECT_FALSE(none.options->verbose);

    auto r =
        Parse({"--headless", "--dt", "0.02", "--seconds", "7.5", "--seed", "42", "--now", "2026-03-01T08:30:00",
               "--ads", "closed", "--language", "Russian", "--dev", "--verbose", "--bot", "casual", "--report", "out"});
    // Stops here on failure, since the lines below dereference the options.
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_TRUE(r.options->headless);
    EXPECT_DOUBLE_EQ(r.options->dt, 0.02);
    EXPECT_DOUBLE_EQ(*r.options->seconds, 7.5);
    EXPECT_EQ(*r.options->seed, 42u);
    EXPECT_EQ(*r.options->now, "2026-03-01T08:30:00");
    EXPECT_EQ(r.options->ads, app::AdsOutcome::Closed);
    EXPECT_EQ(r.options->language, "Russian");
    EXPECT_TRUE(r.options->dev);
    EXPECT_TRUE(r.options->verbose);
    EXPECT_EQ(r.options->bot, "casual");
    EXPECT_EQ(r.options->reportDir, "out");
}

TEST(Options, WrongValuesExitWithTwo) {
    // Some rows fail only for want of a partner: --headless passes above with --seconds, and
    // --report with --bot.
    const std::vector<std::vector<const char*>> bad = {
        {"--dt", "0"},
        {"--dt", "abc"},
        {"--seconds", "-1"},
        {"--seed", "-3"},
        {"--ads", "maybe"},
        {"--now", "2026-02-30T00:00:00"},
        {"--now", "yesterday"},
        {"--script", "/no/such/file"},
        {"--bogus"},
        {"--language", "Klingon"},
        {"--headless"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "-inf"},
        {"--bot", "lazy"},
        {"--report", "out"},
    };
    for (const auto& args : bad) {
        auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_FALSE(r.message.empty()) << args[0];
        EXPECT_LT(r.message.size(), 200u) << "said plainly: " << r.message;
    }
}

TEST(Options, HelpIsNotAnError) {
    auto r = Parse({"--help"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.message.find("--headless"), std::string::npos);
}

} // namespace
