#pragma once

#include "platform/present/DrawList.h"

#include <string>
#include <string_view>
#include <vector>

namespace present {

// A run of text in one size, colour and weight. A run with lineBreak set holds no text and
// starts a new line.
struct TextSpan {
    std::string text;
    float px = 24;
    Color color;
    bool bold = false;
    bool lineBreak = false;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Splits a string with rich-text tags into spans. Understood: <size=70%> (relative to the base
// size), <size=30> (pixels), <color="green">, <color=green>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <b>, <br>, their closing tags, and '\n'. An opening tag holds until its closing tag or the
// end of the text. Anything else between angle brackets is shown as it stands. Colours from
// tags keep the base colour's alpha unless they give their own.
std::vector<TextSpan> parseRichText(std::string_view text, float basePx, Color baseColor, bool baseBold);

} // namespace present
