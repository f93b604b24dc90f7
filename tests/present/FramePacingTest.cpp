#include "platform/present/FrameCulling.h"
#include "platform/present/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using present::DrawItem;
using present::FramePacer;

// Only what can draw nothing goes: a sprite just past an edge, not one that still reaches in,
// nor a turned one whose corner does, nor a text, whose extent is not known here.
TEST(DropOutside, LeavesOutOnlyWhatLiesWhollyOffTheOutput) {
    struct Case {
        const char* name;
        DrawItem::Kind kind;
        float x, y, w, h, rotation;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"inside", DrawItem::Kind::Sprite, 360, 640, 50, 50, 0, true},
        {"reaching in from the left", DrawItem::Kind::Sprite, -20, 640, 50, 50, 0, true},
        {"past the left edge", DrawItem::Kind::Sprite, -30, 640, 50, 50, 0, false},
        {"past the right edge", DrawItem::Kind::Rect, 750, 640, 50, 50, 0, false},
        {"above the top", DrawItem::Kind::Sprite, 360, -40, 50, 50, 0, false},
        {"below the bottom", DrawItem::Kind::Sprite, 360, 1310, 50, 50, 0, false},
        {"turned, its corner reaching in", DrawItem::Kind::Sprite, -30, 640, 50, 50, 45, true},
        {"a text off the left", DrawItem::Kind::Text, -300, 640, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        present::DrawList list;
        DrawItem item;
        item.kind = c.kind;
        item.x = c.x, item.y = c.y, item.w = c.w, item.h = c.h, item.rotationDeg = c.rotation;
        list.items = {item};
        present::dropOutside(list);
        EXPECT_EQ(list.items.size(), c.kept ? 1u : 0u);
    }
}

// The window's rate: full while something moves smoothly or the player is at it, low while the
// screen changes only now and then, and full again as soon as either starts.
TEST(FramePacer, FullRateForMovementAndInputLowRateForAScreenThatSeldomChanges) {
    FramePacer pacer;
    EXPECT_EQ(pacer.intervalMs(0), FramePacer::kIdleMs) << "a still screen";
    for (int i = 0; i < 6; ++i) pacer.frame(true);
    EXPECT_EQ(pacer.intervalMs(0), FramePacer::kBusyMs) << "every frame differs";
    // A mark that blinks every other frame is no movement to follow.
    for (int i = 0; i < 6; ++i) pacer.frame(i % 2 == 0);
    EXPECT_EQ(pacer.intervalMs(0), FramePacer::kIdleMs);
    pacer.frame(true);
    pacer.frame(true);
    EXPECT_EQ(pacer.intervalMs(0), FramePacer::kBusyMs) << "a movement starting";

    FramePacer touched;
    touched.input(5000);
    EXPECT_EQ(touched.intervalMs(5000 + FramePacer::kInputHoldMs - 1), FramePacer::kBusyMs);
    EXPECT_EQ(touched.intervalMs(5000 + FramePacer::kInputHoldMs), FramePacer::kIdleMs);
}

} // namespace
