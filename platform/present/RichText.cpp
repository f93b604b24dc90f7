/*
 * Turns a tagged string into a flat list of spans, each carrying the style in force where its text
 * stood. One pass gathers plain characters in a buffer; a recognised tag or line break first
 * flushes that buffer under the old style, then takes effect. Size, colour and weight each have
 * their own stack with the base value at the bottom, so tags of different kinds may overlap
 * without nesting properly.
 */
#include "platform/present/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <optional>

namespace present {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// The colour names of the usual rich-text dialect.
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 255}},       {"blue", {0, 0, 255, 255}},      {"green", {0, 255, 0, 255}},
    {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
};

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The base alpha is preset in the fourth byte, so six digits keep it and eight replace it:
// #FF800040 gives 255, 128, 0, 64. Names must match the table exactly, lower case included.
std::optional<Color> parseColor(std::string_view value, uint8_t baseAlpha) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8) return std::nullopt;
        uint8_t bytes[4] = {0, 0, 0, baseAlpha};
        for (size_t i = 0; i < value.size(); i += 2) {
            auto hi = hexDigit(value[i]), lo = hexDigit(value[i + 1]);
            if (!hi || !lo) return std::nullopt;
            bytes[i / 2] = uint8_t(*hi * 16 + *lo);
        }
        return Color{bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    for (const auto& named : kNamedColors)
        if (named.name == value) {
            Color c = named.color;
            c.a = baseAlpha;
            return c;
        }
    return std::nullopt;
}

// With a base of 24, "70%" gives 16.8 and "30" gives 30.
std::optional<float> parseSize(std::string_view value, float basePx) {
    bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    // strtof, not from_chars: the browser build's standard library reads no floats with it. A
    // size starts with a digit or a point (no sign, blank or "inf").
    if (value.empty() || !(std::isdigit(static_cast<unsigned char>(value.front())) || value.front() == '.'))
        return std::nullopt;
    const std::string text(value);
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // The whole value must be consumed, so "30px" is refused; so are zero and numbers too large
    // for a float.
    if (end != text.c_str() + text.size() || !(number > 0) || !std::isfinite(number)) return std::nullopt;
    return percent ? basePx * number / 100.0f : number;
}

// Good for one text only: run() moves the spans out and leaves the stacks as the tags left them.
class Parser {
public:
    Parser(float basePx, Color baseColor, bool baseBold) : sizes_{basePx}, colors_{baseColor}, bolds_{baseBold} {}

    std::vector<TextSpan> run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\n') {
                lineBreak();
                ++i;
                continue;
            }
            if (c == '<') {
                size_t close = text.find('>', i + 1);
                // When the tag is refused, only the '<' becomes text and scanning resumes right
                // after it, so a valid tag further on is still found: in "a < b<b>" the final <b>
                // works.
                if (close != std::string_view::npos && applyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            current_.push_back(c);
            ++i;
        }
        flush();
        return std::move(spans_);
    }

private:
    bool applyTag(std::string_view tag) {
        if (tag == "br") {
            lineBreak();
            return true;
        }
        if (tag == "b") return push(bolds_, true);
        if (tag == "/b") return pop(bolds_);
        if (tag == "/size") return pop(sizes_);
        if (tag == "/color") return pop(colors_);
        if (tag.starts_with("size=")) {
            // Percentages refer to the bottom of the stack, not the enclosing size, so they don't
            // compound: 50% inside 50% of 24 is 12, not 6.
            auto px = parseSize(tag.substr(5), sizes_.front());
            // A value that can't be read stops here, before push() flushes, so a refused tag
            // leaves no trace in the spans or stacks.
            return px && push(sizes_, *px);
        }
        if (tag.starts_with("color=")) {
            auto color = parseColor(tag.substr(6), colors_.front().a);
            return color && push(colors_, *color);
        }
        return false;
    }

    // Flushing comes first, or the text already gathered would take the new style.
    template <class T>
    bool push(std::vector<T>& stack, T value) {
        flush();
        stack.push_back(value);
        return true;
    }

    // A closing tag without its opening one is consumed and changes nothing, as a text renderer does.
    template <class T>
    bool pop(std::vector<T>& stack) {
        flush();
        // The base entry must stay, since flush() and lineBreak() read back() unconditionally.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    void flush() {
        // Keeps neighbouring tags from producing empty spans.
        if (current_.empty()) return;
        spans_.push_back({std::move(current_), sizes_.back(), colors_.back(), bolds_.back(), false});
        // A moved-from string has unspecified content, so it is emptied before reuse.
        current_.clear();
    }

    // Adds its span even with no text before it, so two breaks in a row give two spans.
    void lineBreak() {
        flush();
        TextSpan br;
        br.px = sizes_.back();
        br.color = colors_.back();
        br.bold = bolds_.back();
        br.lineBreak = true;
        spans_.push_back(std::move(br));
    }

    std::vector<float> sizes_;
    std::vector<Color> colors_;
    std::vector<bool> bolds_;
    std::string current_;
    std::vector<TextSpan> spans_;
};

} // namespace

std::vector<TextSpan> parseRichText(std::string_view text, float basePx, Color baseColor, bool baseBold) {
    return Parser(basePx, baseColor, baseBold).run(text);
}

} // namespace present
