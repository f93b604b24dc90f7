#include <gtest/gtest.h>

#include "platform/ecs/WeightedChoice.h"
#include "platform/ecs/World.h"

namespace {

// Has no Reset of its own, so a released record goes back to these defaults: 7 and an empty list.
struct Plain {
    int value = 7;
    std::vector<int> list;
};

// Keeps `kept` across a release, as some records of the game do.
struct Custom {
    int kept = 0;
    int cleared = 0;
    // When a record type has this method it decides what a release clears, in place of a return to
    // the defaults.
    void Reset() { cleared = 0; }
};

TEST(World, EntitiesAreNeverAllZeroAndReleasedHandlesDoNothing) {
    ecs::World w;
    ecs::Entity a = w.create();
    EXPECT_FALSE(a.isNone());
    EXPECT_EQ(a.id, 1u);
    w.add<Plain>(a).value = 1;
    w.release(a);
    EXPECT_FALSE(w.exists(a));
    w.structuralPass(); // frees the id
    ecs::Entity b = w.create();
    ASSERT_EQ(b.id, a.id);
    EXPECT_NE(b.age, a.age);
    EXPECT_FALSE(w.exists(a));

    // Every operation through the stale handle leaves the new entity alone.
    w.add<Plain>(b).value = 2;
    // An add through a stale handle still gives a reference that can be written, but the 99 must
    // not land in b's record.
    w.add<Plain>(a).value = 99;
    w.remove<Plain>(a);
    w.addTag(a, 5);
    w.release(a);
    w.structuralPass();
    EXPECT_TRUE(w.exists(b));
    ASSERT_TRUE(w.has<Plain>(b));
    EXPECT_EQ(w.get<Plain>(b)->value, 2);
    EXPECT_EQ(w.get<Plain>(a), nullptr);
    EXPECT_FALSE(w.hasTag(b, 5));
}

// Freed ids come back last in, first out, so one busy slot (a coin a tap) is reused again and
// again: a handle kept from its first use must stay stale past any wrap of its age.
TEST(World, OneSlotReusedForAllItsAgesNeverRevivesAnOldHandle) {
    ecs::World w;
    const ecs::Entity first = w.create();
    w.add<Plain>(first).value = 1;
    w.release(first);
    w.structuralPass();
    ecs::Entity at256;
    for (uint32_t use = 1; use < ecs::kTombstoneAge; ++use) {
        ecs::Entity e = w.create();
        ASSERT_EQ(e.id, first.id) << "use " << use;
        ASSERT_NE(e.age, ecs::kTombstoneAge);
        if (use == 256) at256 = e;
        ASSERT_FALSE(w.exists(first)) << "use " << use;
        w.release(e);
        w.structuralPass();
    }
    EXPECT_EQ(at256.age, 256);
    // Every age of the slot has been handed out: it is retired and a fresh id takes over.
    const ecs::Entity fresh = w.create();
    EXPECT_NE(fresh.id, first.id);
    EXPECT_FALSE(w.exists(first));
    EXPECT_FALSE(w.exists(at256));
    EXPECT_EQ(w.get<Plain>(first), nullptr);
}

TEST(World, IdIsNotReusedBeforeTheStructuralPass) {
    ecs::World w;
    ecs::Entity a = w.create();
    w.release(a);
    EXPECT_NE(w.create().id, a.id);
}

TEST(World, ReleaseResetsRecordsAfterThePass) {
    ecs::World w;
    ecs::Entity a = w.create();
    Plain& p = w.add<Plain>(a);
    p.value = 3;
    p.list = {1, 2};
    Custom& c = w.add<Custom>(a);
    c.kept = 5;
    c.cleared = 6;
    w.release(a);
    // Still readable until the pass ends (group handlers read what the entity held).
    EXPECT_EQ(w.record<Plain>(a).value, 3);
    w.structuralPass();
    EXPECT_EQ(w.record<Plain>(a).value, 7);
    EXPECT_TRUE(w.record<Plain>(a).list.empty());
    EXPECT_EQ(w.record<Custom>(a).kept, 5);
    EXPECT_EQ(w.record<Custom>(a).cleared, 0);
}

TEST(World, RemoveThenAddAgainGivesAFreshRecord) {
    ecs::World w;
    ecs::Entity a = w.create();
    w.add<Plain>(a).value = 3;
    // The removal is visible at once while its clean-up is still pending. Adding again before the
    // pass must therefore give the default 7 and not the old 3.
    w.remove<Plain>(a);
    EXPECT_FALSE(w.has<Plain>(a));
    EXPECT_EQ(w.add<Plain>(a).value, 7);
    w.add<Plain>(a).value = 4;
    w.structuralPass(); // the pending reset must not hit the re-added record
    EXPECT_EQ(w.get<Plain>(a)->value, 4);
}

TEST(World, RecordReferencesSurviveOtherEntitiesGrowingTheStorage) {
    ecs::World w;
    ecs::Entity a = w.create();
    Plain& p = w.add<Plain>(a);
    for (int i = 0; i < 1000; ++i) w.add<Plain>(w.create());
    // Written through the reference taken before the 1000 additions: if growing the storage moved
    // records, this write would miss the one that get returns.
    p.value = 11;
    EXPECT_EQ(w.get<Plain>(a)->value, 11);
}

TEST(World, TagsAreCountedUpToSixPerEntity) {
    ecs::World w;
    ecs::Entity e = w.create();
    EXPECT_TRUE(w.addTag(e, 19));
    EXPECT_TRUE(w.addTag(e, 19));
    EXPECT_EQ(w.tagCount(e, 19), 2);
    // Tag 19 was added twice but takes one place, so these five fill the six.
    for (uint16_t t = 1; t <= 5; ++t) EXPECT_TRUE(w.addTag(e, t));
    EXPECT_FALSE(w.addTag(e, 600)); // a seventh distinct tag
    EXPECT_TRUE(w.addTag(e, 3));    // an existing one still counts up
    // Removes the tag whatever its count; 19 stood at 2 and is gone after one call.
    w.removeTag(e, 19);
    EXPECT_FALSE(w.hasTag(e, 19));
    EXPECT_TRUE(w.addTag(e, 600)); // its slot is free again
    w.release(e);
    // The comma operator runs the pass before create, so e's id is free to be given out again and
    // tags left on it would show.
    ecs::Entity f = (w.structuralPass(), w.create());
    EXPECT_EQ(w.tagCount(f, 3), 0);
}

struct Ping {
    int n;
};

TEST(World, SignalsReachEveryReceiverInTheSendersCall) {
    ecs::World w;
    std::vector<int> got;
    ecs::ReceiverId first = w.signals().receive<Ping>([&](const Ping& p) { got.push_back(p.n); });
    w.signals().receive<Ping>([&](const Ping& p) {
        got.push_back(p.n * 10);
        // Stops another receiver in the middle of a delivery. The first has already logged 1, so
        // the change shows with the second signal, which logs only 20.
        w.signals().stopReceiving(first);
    });
    w.send(Ping{1});
    w.send(Ping{2});
    EXPECT_EQ(got, (std::vector<int>{1, 10, 20}));
    w.clear();
    w.send(Ping{3});
    EXPECT_EQ(got.size(), 3u);
}

struct Die : ecs::IWeighted {
    explicit Die(float c) : chance(c) {}
    float chance;
    float returnChance() const override { return chance; }
};

TEST(WeightedChoice, PicksByCumulativeWeight) {
    Die a(80), b(0), c(20);
    const ecs::IWeighted* items[] = {&a, &b, &c};
    struct Case {
        float u;
        int index;
    } cases[] = {{0.0f, 0}, {0.79f, 0}, {0.8f, 2}, {0.9999f, 2}};
    // The weights add up to 100, so 0.79 falls under the first 80, while 0.8 lands exactly on the
    // boundary and moves on. The zero weight adds no width, so index 1 is skipped and 2 is picked.
    // With a total of 0 nothing can be picked and the result is -1.
    for (auto [u, index] : cases) EXPECT_EQ(ecs::WeightedChoice(items, u), index) << u;
    Die none(0);
    const ecs::IWeighted* empty[] = {&none};
    EXPECT_EQ(ecs::WeightedChoice(empty, 0.5f), -1);
}

} // namespace
