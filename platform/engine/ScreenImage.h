#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Sorting.h"
#include "platform/engine/Vec2.h"

#include <string>

namespace engine {

// An interface image: like a sprite, plus a horizontal fill (0 to 1, from the left) that
// progress bars use.
struct ScreenImage {
    std::string sprite;
    Vec2 size{100, 100};
    Color color;
    float fillAmount = 1;
    Sorting sorting;
    bool enabled = true;
};

} // namespace engine
