#pragma once

#include <string_view>

namespace engine {

// A colour with alpha, each channel 0 to 1 (fades and tints work on the floats).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool parseColor(std::string_view text, Color& out);

} // namespace engine
