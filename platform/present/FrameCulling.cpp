/*
 * Walks the items from front to back, gathering opaque boxes, and marks an item shown unless its
 * part on the output is empty or inside a single one of them. An item hidden only by two boxes
 * together still counts as shown, which costs drawing time but loses no pixels.
 */
#include "platform/present/FrameCulling.h"

#include <algorithm>

namespace present {

bool cullHidden(size_t count, int width, int height, const std::function<PixelBox(size_t)>& box,
                const std::function<std::optional<PixelBox>(size_t)>& cover, std::vector<char>& shown) {
    const PixelBox output{0, 0, width, height};
    std::vector<PixelBox> covers; // of the items in front of the one looked at
    bool covered = false;
    shown.assign(count, 0);
    for (size_t i = count; i-- > 0;) {
        if (covered) break;
        const PixelBox b = box(i).overlap(output);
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

} // namespace present
