/*
 * Checks the script parser on text held in memory: one script that uses each action once, and a
 * table of faulty ones. A good script gives a list of actions with their source line numbers and
 * an empty error; a faulty one gives an error that starts with file name and line, and no actions.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

namespace {

TEST(Script, ReadsEveryAction) {
    auto r = app::ParseScript(R"(# a comment
wait 1.5
tap 0.5 0.25   # trailing comment
hold 0.1 0.2 3
drag 0 0 1 1 0.5

tap-object Building 3
press ButtonShop
away 600
save
dump out/state.json
shot frame.png
key K
)",
                              "s.txt");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.script.lines.size(), 11u);
    EXPECT_EQ(r.script.lines[0].lineNumber, 2);
    // std::get throws when the variant holds another action, so each such read checks the kind as
    // well as the value.
    EXPECT_DOUBLE_EQ(std::get<app::action::Wait>(r.script.lines[0].action).seconds, 1.5);
    auto tap = std::get<app::action::Tap>(r.script.lines[1].action);
    EXPECT_FLOAT_EQ(tap.x, 0.5f);
    EXPECT_FLOAT_EQ(tap.y, 0.25f);
    EXPECT_DOUBLE_EQ(std::get<app::action::Hold>(r.script.lines[2].action).seconds, 3);
    EXPECT_FLOAT_EQ(std::get<app::action::Drag>(r.script.lines[3].action).x2, 1.0f);
    // The name keeps its inner space, so it is not cut at the first word.
    EXPECT_EQ(std::get<app::action::TapObject>(r.script.lines[4].action).name, "Building 3");
    EXPECT_EQ(r.script.lines[4].lineNumber, 7);
    EXPECT_EQ(std::get<app::action::Press>(r.script.lines[5].action).name, "ButtonShop");
    EXPECT_DOUBLE_EQ(std::get<app::action::Away>(r.script.lines[6].action).seconds, 600);
    EXPECT_TRUE(std::holds_alternative<app::action::Save>(r.script.lines[7].action));
    EXPECT_EQ(std::get<app::action::Dump>(r.script.lines[8].action).file, "out/state.json");
    EXPECT_EQ(std::get<app::action::Shot>(r.script.lines[9].action).file, "frame.png");
    // The script says K; the key is stored in lower case.
    EXPECT_EQ(std::get<app::action::Key>(r.script.lines[10].action).key, 'k');
}

TEST(Script, BadLineNamesItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "s.txt:2: unknown action 'jump'"},
        {"tap 0.5\n", "s.txt:1: missing y"},
        {"tap 0.5 1.5\n", "s.txt:1: y must be from 0 to 1, got 1.5"},
        {"wait -2\n", "s.txt:1: seconds must be from 0 to 1e+09, got -2"},
        {"wait soon\n", "s.txt:1: seconds is not a number: soon"},
        {"\n\nsave now\n", "s.txt:3: unexpected 'now'"},
        {"press\n", "s.txt:1: missing button name"},
        {"hold 0.1 0.1 nan\n", "s.txt:1: seconds is not a number: nan"},
        {"key F1\n", "s.txt:1: a key is one letter or digit, got 'F1'"},
    };
    for (const Case& c : cases) {
        auto r = app::ParseScript(c.text, "s.txt");
        EXPECT_EQ(r.error, c.error) << c.text;
        // One bad line discards the whole script, even the valid wait before the unknown jump in
        // the first case.
        EXPECT_TRUE(r.script.lines.empty());
    }
}

} // namespace
