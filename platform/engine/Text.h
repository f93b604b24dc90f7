#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Sorting.h"
#include "platform/engine/Vec2.h"

#include <cstdint>
#include <string>

namespace engine {

enum class TextAlign : uint8_t { Left, Center, Right };

// A text widget. `text` keeps its rich-text tags (<size=70%>, <color="green">); the renderer
// reads them. `fontSize` is in world units; lines wrap at the box width when it is above 0.
// With `autoSize` the renderer lowers the size, not below `minFontSize` (0: half of
// `fontSize`), until the text fits: on one line within the box width when the box has no
// height, else wrapped at the width within the box height.
struct Text {
    std::string text;
    float fontSize = 36;
    Color color;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    Vec2 box{0, 0};
    bool autoSize = false;
    float minFontSize = 0;
    Sorting sorting;
    bool enabled = true;
};

} // namespace engine
