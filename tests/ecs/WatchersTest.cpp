/*
 * Shows how a watcher polls a value and calls back when it differs from before. Nothing happens
 * when the value is assigned; the comparison is made in a watcher pass, which the tests run by
 * hand. The tests also cover a custom equality, watchers created during a pass, and removal one by
 * one or through World::clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ecs/World.h"

namespace {

TEST(Watchers, FirstPassReportsTheValueThenOnlyChangesOncePerPass) {
    ecs::World w;
    int value = 5;
    std::vector<int> seen;
    w.watch([&] { return value; }, [&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty()); // not at creation: at the first pass
    w.watchers().pass();
    w.watchers().pass();
    EXPECT_EQ(seen, (std::vector<int>{5}));
    value = 6;
    value = 7; // two changes between passes: one call with the latest
    w.watchers().pass();
    value = 7;
    w.watchers().pass();
    // 5 was reported at the start, but only the latest value counts for the comparison, so going
    // back to it is a change.
    value = 5;
    w.watchers().pass();
    EXPECT_EQ(seen, (std::vector<int>{5, 7, 5}));
}

TEST(Watchers, EqualityIsReplaceable) {
    ecs::World w;
    float value = 1.0f;
    std::vector<float> seen;
    w.watch([&] { return value; }, [&](float v) { seen.push_back(v); },
            [](float a, float b) { return std::fabs(a - b) < 0.5f; });
    w.watchers().pass();
    value = 1.2f;
    w.watchers().pass();
    // 1.2 lies within 0.5 of 1.0 and is passed over, while 2.0 is at least 0.5 away from both
    // earlier values.
    value = 2.0f;
    w.watchers().pass();
    EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f}));
}

TEST(Watchers, ReferenceSelectorsAndWatchersMadeInAPass) {
    ecs::World w;
    std::vector<int> source{1};
    std::vector<size_t> sizes;
    int inner = 0;
    // The explicit return type keeps this a reference; without it the lambda would return a copy.
    // The vector later grows in place, so remembering only its address would miss the change.
    w.watch([&]() -> const std::vector<int>& { return source; },
            [&](const std::vector<int>& v) {
                sizes.push_back(v.size());
                if (v.size() == 1) w.watch([&] { return 1; }, [&](int) { ++inner; });
            });
    w.watchers().pass();
    EXPECT_EQ(inner, 0); // made during the pass: first processed at the next
    source.push_back(2);
    w.watchers().pass();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2}));
}

TEST(Watchers, LiveUntilUnwatchOrClear) {
    ecs::World w;
    int value = 0, calls = 0;
    ecs::WatcherId id = w.watch([&] { return value; }, [&](int) { ++calls; });
    w.watch([&] { return value; }, [&](int) { ++calls; });
    w.watchers().pass();
    w.watchers().unwatch(id);
    value = 1;
    w.watchers().pass();
    // Two calls in the first pass, then one from the watcher that is left.
    EXPECT_EQ(calls, 3);
    w.clear();
    value = 2;
    w.watchers().pass();
    EXPECT_EQ(calls, 3);
}

} // namespace
