#pragma once

#include <cstdint>
#include <functional>

// The game's callback that takes an unsigned 64-bit value.
using LegatUlong = std::function<void(std::uint64_t value)>;

// One sector's prize: its value and the effect that pays it (the effect saves the game).
struct RouletteItem {
    std::uint64_t value = 0;
    LegatUlong legatUlong;
};
