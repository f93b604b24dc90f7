/*
 * Thins out what has to be drawn in two independent ways: cullHidden marks the items that show, by
 * pixel boxes from the front item back, and dropOutside erases sprites and rectangles beyond the
 * output's edges.
 */
#include "platform/present/FrameCulling.h"

#include <algorithm>
#include <cmath>

namespace present {

bool cullHidden(size_t count, int width, int height, const std::function<PixelBox(size_t)>& box,
                const std::function<std::optional<PixelBox>(size_t)>& cover, std::vector<char>& shown) {
    const PixelBox output{0, 0, width, height};
    std::vector<PixelBox> covers; // of the items in front of the one looked at
    bool covered = false;
    shown.assign(count, 0);
    // The test reads i before lowering it, so the unsigned index ends cleanly after item 0 and a
    // count of 0 runs no step.
    for (size_t i = count; i-- > 0;) {
        if (covered) break;
        const PixelBox b = box(i).overlap(output);
        // One cover must hide the box alone. An item from x 0 to 10 behind covers 0 to 5 and 5 to
        // 10 still counts as shown.
        if (b.empty() || std::any_of(covers.begin(), covers.end(), [&](const PixelBox& c) { return c.contains(b); }))
            continue;
        shown[i] = 1;
        if (std::optional<PixelBox> c = cover(i); c && !c->empty()) {
            covers.push_back(*c);
            covered = c->contains(output);
        }
    }
    return covered;
}

void dropOutside(DrawList& list) {
    // A pixel of slack for the smoothing at an edge.
    constexpr float kSlack = 1;
    const float width = float(list.width), height = float(list.height);
    std::erase_if(list.items, [&](const DrawItem& item) {
        if (item.kind == DrawItem::Kind::Text) return false;
        float halfW = std::abs(item.w) / 2, halfH = std::abs(item.h) / 2;
        // A turned 6 × 8 item has half sizes 3 and 4, so its circle has radius 5 in both
        // directions.
        if (item.rotationDeg != 0) halfW = halfH = std::hypot(halfW, halfH);
        return item.x + halfW < -kSlack || item.x - halfW > width + kSlack || item.y + halfH < -kSlack ||
               item.y - halfH > height + kSlack;
    });
}

} // namespace present
