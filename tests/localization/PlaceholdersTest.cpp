/*
 * Checks how placeholders are recognised in a text and filled from a list of providers. Each
 * provider is asked by name, and a placeholder that gets no answer must come out unchanged.
 */
#include "platform/localization/Placeholders.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct MapProvider : loc::ParameterProvider {
    // std::less<> lets find() take the string_view directly, without building a std::string.
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::string> parameterValue(std::string_view name) const override {
        const auto hit = values.find(name);
        if (hit == values.end()) return std::nullopt;
        return hit->second;
    }
};

TEST(Placeholders, FillsFromFirstProviderThatKnowsAndLeavesTheRestAlone) {
    MapProvider boss, auditor;
    boss.values = {{"num0", "12"}, {"bossNum1", "7"}};
    // num0 is in both maps with different values, so a wrong order of providers would show as 999.
    auditor.values = {{"num0", "999"}, {"num_auditor_end", "1.2<size=70%>M"}};
    const std::vector<const loc::ParameterProvider*> providers = {&boss, &auditor};

    struct Case {
        std::string_view text, expected;
    };
    const Case cases[] = {
        {"Boss pays {num0} gangsters", "Boss pays 12 gangsters"},         // first provider wins
        {"Doubled: {num_auditor_end}!", "Doubled: 1.2<size=70%>M!"},      // second provider
        {"{bossNum1}{num0}", "712"},                                      // adjacent
        {"Unknown {num_boss_end} stays", "Unknown {num_boss_end} stays"}, // nobody knows it
        {"{0:00}:{1:00} { } {} {num0", "{0:00}:{1:00} { } {} {num0"},     // not placeholders
        {"{{num0}}", "{12}"},                                             // outer braces are text
        {"no braces at all", "no braces at all"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(loc::fillPlaceholders(c.text, providers), c.expected) << c.text;
}

TEST(Placeholders, NamesInOrderWithRepeats) {
    // A space or a colon inside the braces disqualifies {c d} and {0:00}. The second {a} is listed
    // again, not merged with the first.
    EXPECT_EQ(loc::placeholderNames("{a} and {b_2} then {a}, not {c d} or {0:00}"),
              (std::vector<std::string>{"a", "b_2", "a"}));
}

} // namespace
