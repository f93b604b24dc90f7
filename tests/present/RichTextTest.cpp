/*
 * Checks parseRichText against a table of marked-up strings, each paired with the exact spans it
 * must yield. Each case runs as its own test, parsed from a base style of size 40, translucent
 * white and no bold. Two helpers build the expected spans, so a case names colour and weight only
 * where they differ from that base. Whole lists are compared, so the order of spans and the places
 * where text splits count too.
 */
#include "platform/present/RichText.h"

#include <gtest/gtest.h>

namespace present {
namespace {

// Alpha is 200, not 255, to show that a named or six-digit colour keeps the base alpha; only an
// eight-digit one brings its own, as 80 hex gives 128.
constexpr Color kWhite{255, 255, 255, 200};
constexpr Color kGreen{0, 255, 0, 200};

TextSpan span(std::string text, float px, Color color = kWhite, bool bold = false) {
    return {std::move(text), px, color, bold, false};
}

// A break still carries the size and colour in force; its other fields keep their defaults.
TextSpan lineBreak(float px, Color color = kWhite) {
    TextSpan br;
    br.px = px;
    br.color = color;
    br.lineBreak = true;
    return br;
}

struct Case {
    // Also ends the generated test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string text;
    std::vector<TextSpan> spans;
};

// Test names and failure messages show the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, Parses) {
    EXPECT_EQ(parseRichText(GetParam().text, 40, kWhite, false), GetParam().spans) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        Case{"plain", "12.5", {span("12.5", 40)}},
        // The money text: number, size tag, suffix; the tag holds to the end.
        Case{"moneySuffix", "12.5<size=70%>aa", {span("12.5", 40), span("aa", 28)}},
        Case{"levelBonus", "7<color=\"green\"><size=80%> +10", {span("7", 40), span(" +10", 32, kGreen)}},
        Case{"closingTags",
             "<color=#FF0000>a</color>b<size=50%>c</size>d",
             {span("a", 40, {255, 0, 0, 200}), span("b", 40), span("c", 20), span("d", 40)}},
        Case{"nestedSizeIsRelativeToBase", "<size=50%><size=70%>x", {span("x", 28)}},
        Case{"pixelSize", "<size=30>x", {span("x", 30)}},
        Case{"hexWithAlpha", "<color=#00FF0080>x", {span("x", 40, {0, 255, 0, 128})}},
        Case{"unquotedName", "<color=green>x", {span("x", 40, kGreen)}},
        Case{"bold", "a<b>b</b>", {span("a", 40), span("b", 40, kWhite, true)}},
        Case{"newlineAndBr", "a\nb<br>c", {span("a", 40), lineBreak(40), span("b", 40), lineBreak(40), span("c", 40)}},
        Case{"unknownTagIsText", "<i>x</i> 1<2", {span("<i>x</i> 1<2", 40)}},
        Case{"badValuesAreText", "<size=abc><color=#12>x", {span("<size=abc><color=#12>x", 40)}},
        Case{"strayClosingTagIsDropped", "a</color>b", {span("a", 40), span("b", 40)}},
        Case{"cyrillic", "Привет<size=70%>К", {span("Привет", 40), span("К", 28)}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace present
