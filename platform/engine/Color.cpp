/*
 * Turns hexadecimal colour text into float channels, two digits each; `out` is written only after
 * every pair has parsed, so a failed call leaves it unchanged.
 */
#include "platform/engine/Color.h"

#include <charconv>

namespace engine {

bool parseColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        // from_chars stops at the first character that is no hex digit, so "1G" ends one short and
        // is refused.
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        if (ec != std::errc{} || end != first + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace engine
