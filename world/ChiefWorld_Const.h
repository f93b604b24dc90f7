#pragma once

#include <array>

// The world map's numbers.
struct ChiefWorld_Const {
    // The shelf's scroll position that shows each region's panel.
    static constexpr std::array<float, 6> shelfScrollbarPos = {0.0f, 0.189f, 0.389f, 0.589f, 0.788f, 0.987f};
    // How fast the shelf scrolls to a panel (world units a second).
    static constexpr float shelfSpeed = 1500;
    // The point image of the selected region: grown to this scale, then green.
    static constexpr float pointScale = 1.5f;
    static constexpr float pointGrowSeconds = 0.1f;
    // The map button shows this long after play resumes.
    static constexpr double buttonShowDelay = 0.8;
};
