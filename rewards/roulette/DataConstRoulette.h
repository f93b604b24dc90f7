#pragma once

#include "rewards/roulette/RouletteItem.h"

#include <array>
#include <string_view>

// The six prizes of the wheel, in sector order, and the tags of the sector colliders.
struct DataConstRoulette {
    static constexpr int sectorCount = 6;
    static const std::array<RouletteItem, sectorCount> items;
    static constexpr std::array<std::string_view, sectorCount> tags = {
        "rouletteColliderSector0", "rouletteColliderSector1", "rouletteColliderSector2",
        "rouletteColliderSector3", "rouletteColliderSector4", "rouletteColliderSector5"};

    // Whether the sector's prize is a time skip (its value in seconds).
    static bool IsTimeSkip(int sector);
    // The sector a collider tag names; -1 for any other tag.
    static int SectorOfTag(std::string_view tag);
};
