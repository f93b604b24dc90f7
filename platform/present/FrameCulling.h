#pragma once

#include "platform/present/DrawList.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace present {

// A box of output pixels, from (x0, y0) inclusive to (x1, y1) exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(const PixelBox& b) const { return x0 <= b.x0 && y0 <= b.y0 && b.x1 <= x1 && b.y1 <= y1; }
    PixelBox overlap(const PixelBox& b) const {
        return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    }
};

// Which items of a back-to-front list show on a width × height output: an item whose box is empty,
// lies outside the output or lies wholly under a later opaque item is left out. `box(i)` is every
// pixel item i may touch; `cover(i)` the pixels it paints opaquely, asked from the front back and
// only of items that show (so the art of hidden items need not be loaded). `shown[i]` answers;
// the result says whether the shown items cover the whole output, so nothing needs clearing.
bool cullHidden(size_t count, int width, int height, const std::function<PixelBox(size_t)>& box,
                const std::function<std::optional<PixelBox>(size_t)>& cover, std::vector<char>& shown);

// Leaves out the sprites and rectangles that lie wholly outside the output, turned ones by the
// circle round them: they draw nothing, and one moving out there (a walker past the edge) must not
// make the frame differ. Texts stay, since their extent is known only once laid out.
void dropOutside(DrawList& list);

} // namespace present
