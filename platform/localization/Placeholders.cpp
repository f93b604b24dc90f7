/*
 * Finds {name} placeholders in a text and either lists their names or swaps them for values. Both
 * public functions run the same scan, which hands over plain stretches and placeholders in order,
 * so they agree on what counts as a placeholder. A filled-in value goes straight to the output and
 * is not scanned again.
 */
#include "platform/localization/Placeholders.h"

namespace loc {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Length of the placeholder starting at text[at] (which is '{'), or 0 when it is not one.
std::size_t placeholderLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && isNameChar(text[end])) ++end;
    // "{}", "{a b}" and an unclosed "{abc" give 0. For "{num0}" at 0, end stops at 5 and the
    // length is 6.
    if (end == at + 1 || end >= text.size() || text[end] != '}') return 0;
    return end - at + 1;
}

template <typename OnText, typename OnName>
void scan(std::string_view text, OnText onText, OnName onName) {
    std::size_t plainFrom = 0;
    for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i)) {
        const std::size_t length = placeholderLength(text, i);
        if (length == 0) {
            // Only this brace is passed over and it stays part of the plain stretch, so "{{num0}"
            // still finds the placeholder at its second brace.
            ++i;
            continue;
        }
        onText(text.substr(plainFrom, i - plainFrom));
        onName(text.substr(i + 1, length - 2), text.substr(i, length));
        i += length;
        plainFrom = i;
    }
    onText(text.substr(plainFrom));
}

} // namespace

std::vector<std::string> placeholderNames(std::string_view text) {
    std::vector<std::string> names;
    scan(
        text, [](std::string_view) {}, [&](std::string_view name, std::string_view) { names.emplace_back(name); });
    return names;
}

std::string fillPlaceholders(std::string_view text, std::span<const ParameterProvider* const> providers) {
    if (text.find('{') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    scan(
        text, [&](std::string_view plain) { out += plain; },
        [&](std::string_view name, std::string_view whole) {
            for (const ParameterProvider* provider : providers) {
                if (auto value = provider->parameterValue(name)) {
                    out += *value;
                    return;
                }
            }
            out += whole;
        });
    return out;
}

} // namespace loc
