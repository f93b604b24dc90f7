#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace present {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color, Color) = default;
};

enum class TextAlign : uint8_t { Left, Center, Right };

// One thing to draw, already placed in the pixels of the output (origin top left, y down).
// The scene layer fills the list in back-to-front order; the presentation backend draws it
// as it stands and never reorders it.
struct DrawItem {
    enum class Kind : uint8_t { Sprite, Text, Rect };
    Kind kind = Kind::Sprite;

    // Centre and size of the item on the output, in pixels.
    float x = 0, y = 0, w = 0, h = 0;
    float rotationDeg = 0; // clockwise on screen
    Color color;           // tint and alpha for sprites, colour for text and rectangles

    // Sprite: an image by resource name (a baked PNG under the asset folder, no extension).
    std::string image;
    bool flipX = false;
    // Screen images with a fill amount: the visible part, 0 to 1, left to right.
    float fill = 1.0f;

    // Text: the shown string, rich-text tags included ("<size=70%>", <color="green">).
    std::string text;
    float fontPx = 24;
    TextAlign align = TextAlign::Center;
    bool bold = false; // the bold face where the system has one
    // Shrink to fit: the size drops, not below minFontPx, until the text fits the item's width
    // on one line, or, when the item has a height, wrapped at its width within that height.
    bool autoSize = false;
    float minFontPx = 0;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// Back-to-front list of one frame, plus the output size it was laid out for.
struct DrawList {
    int width = 720;
    int height = 1280;
    Color clear{0, 0, 0, 255};
    std::vector<DrawItem> items;

    // Equal lists draw the same pixels: a window shows an unchanged frame without drawing it again.
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace present
