// Where lines may break: at spaces in the languages that write them, between the characters of
// Chinese and Japanese, and never where a reader would trip (before a closing mark, after an
// opening one, between a number and its counter word).
#include "platform/present/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace present {
namespace {

std::string joined(const std::vector<BreakUnit>& units) {
    std::string out;
    for (const auto& unit : units) out += (out.empty() ? "" : "|") + std::string(unit.text);
    return out;
}

TEST(LineBreaks, CutsTextWhereALineMayBreak) {
    const struct {
        const char* text;
        const char* units; // '|' where a line may break
    } cases[] = {
        {"Hand it over", "Hand| it| over"},
        {"  two  spaces", "  two|  spaces"},
        {"Donaudampfschifffahrt", "Donaudampfschifffahrt"},
        {"Kaupunginosa-alue", "Kaupunginosa-alue"},
        {"把所有建筑交给老大", "把|所|有|建|筑|交|给|老|大"},
        {"お金を集めよう。", "お|金|を|集|め|よ|う。"},          // no break before the full stop
        {"「ボス」がいる", "「ボ|ス」|が|い|る"},                // nor after 「 or before 」
        {"ちょっと", "ちょっ|と"},                                // nor before a small kana
        {"スーパー", "スー|パー"},                                // nor before the long-vowel mark
        {"收集（金币）！", "收|集|（金|币）！"},
        {"等级10级", "等|级|10级"},                               // a number keeps its counter word
        {"VIP会员", "VIP|会|员"},
        {"건물을 모두 넘기세요", "건물을| 모두| 넘기세요"},       // Korean breaks at its spaces
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(breakUnits(c.text, 0)), c.units) << c.text;
}

TEST(LineBreaks, TheFirstPieceGoesOnFromTheTextBeforeIt) {
    // The number and the suffix of a money text are two runs ("1.2" "<size=70%>" "万"): one word.
    EXPECT_FALSE(breakUnits("万", U'2').front().breakBefore);
    EXPECT_TRUE(breakUnits("金币", U'的').front().breakBefore);
    EXPECT_TRUE(breakUnits(" more", U'a').front().breakBefore);
    EXPECT_FALSE(breakUnits("more", U' ').front().breakBefore);
    EXPECT_FALSE(breakUnits("。", U'的').front().breakBefore);
    EXPECT_FALSE(breakUnits("abc", 0).front().breakBefore);
    const auto units = breakUnits("金币", U'的');
    ASSERT_EQ(units.size(), 2u);
    EXPECT_TRUE(units[1].breakBefore);
}

} // namespace
} // namespace present
