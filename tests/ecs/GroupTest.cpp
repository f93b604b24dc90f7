/*
 * Pins down when group membership changes and what handlers can still read at that moment. Adding,
 * removing and releasing only queue changes for a group; a structural pass applies them and calls
 * the processors that listen to it. Recorder turns those calls into a log of signed values, so the
 * tests can compare order and contents together. World::clear delivers the departures itself,
 * before the processors are gone.
 */
#include <gtest/gtest.h>

#include "platform/ecs/World.h"

namespace {

struct A {
    int v = 0;
};
struct B {};

// Records each event with what the entity's A held at that moment.
struct Recorder : ecs::Processor {
    // The group reference is bound to what listen returns, so registering for events and keeping
    // the group happen in one step.
    explicit Recorder(ecs::World& w) : world(w), group(listen(w.group<A, B>())) {}
    void onGroupEvents(ecs::Group& g) override {
        for (ecs::Entity e : g.added()) log.push_back("+" + std::to_string(world.record<A>(e).v));
        // Reading through record matters here: a removed entity may already be released, and its
        // handle no longer counts as existing, but its values stay until the handlers have run.
        for (ecs::Entity e : g.removed()) log.push_back("-" + std::to_string(world.record<A>(e).v));
    }
    ecs::World& world;
    ecs::Group& group;
    std::vector<std::string> log;
};

ecs::Entity Make(ecs::World& w, int v) {
    ecs::Entity e = w.create();
    w.add<A>(e).v = v;
    w.add<B>(e);
    return e;
}

TEST(Group, MembershipChangesAtTheStructuralPassInStableOrder) {
    ecs::World w;
    auto& rec = w.addProcessor<Recorder>(w);
    ecs::Entity e1 = Make(w, 1), e2 = Make(w, 2), e3 = Make(w, 3);
    EXPECT_TRUE(rec.group.empty());
    w.structuralPass();
    EXPECT_EQ(rec.group.entities(), (std::vector<ecs::Entity>{e1, e2, e3}));
    EXPECT_EQ(rec.log, (std::vector<std::string>{"+1", "+2", "+3"}));

    // Two different ways to leave the group: e2 loses one of the two required records, e1 is
    // released as a whole.
    w.remove<B>(e2);
    w.release(e1);
    EXPECT_EQ(rec.group.size(), 3u); // unchanged until the pass
    w.structuralPass();
    EXPECT_EQ(rec.group.entities(), (std::vector<ecs::Entity>{e3}));
    // The handler still saw the values the leaving entities held.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"+1", "+2", "+3", "-2", "-1"})); // order of the changes
    EXPECT_TRUE(rec.group.added().empty());
    EXPECT_TRUE(rec.group.removed().empty());

    // An entity that qualifies again joins at the end and does not return to its earlier place, so
    // e2 now follows e3.
    w.add<B>(e2);
    w.structuralPass();
    EXPECT_EQ(rec.group.entities(), (std::vector<ecs::Entity>{e3, e2}));
}

TEST(Group, AGroupMadeLaterStartsWithTheEntitiesThatQualify) {
    ecs::World w;
    Make(w, 5);
    // This pass runs before the group exists, so the entity's arrival has already been processed.
    // The new group must find it by itself and still announce it to its listener at the next pass.
    w.structuralPass();
    auto& rec = w.addProcessor<Recorder>(w);
    EXPECT_EQ(rec.group.size(), 1u);
    w.structuralPass();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"+5"}));
}

TEST(Group, ChangesMadeByHandlersWaitForTheNextPass) {
    ecs::World w;
    struct Releaser : ecs::Processor {
        explicit Releaser(ecs::World& w) : world(w) { listen(w.group<A>()); }
        void onGroupEvents(ecs::Group& g) override {
            // Releasing inside a handler ends the entity at once for exists, but its departure is
            // queued. Recorder therefore sees +4 in this pass and -4 in the second, after which
            // the record returns to its default of 0.
            for (ecs::Entity e : g.added()) world.release(e);
        }
        ecs::World& world;
    };
    w.addProcessor<Releaser>(w);
    auto& rec = w.addProcessor<Recorder>(w);
    ecs::Entity e = Make(w, 4);
    w.structuralPass();
    EXPECT_FALSE(w.exists(e));
    EXPECT_EQ(rec.log, (std::vector<std::string>{"+4"}));
    EXPECT_EQ(w.record<A>(e).v, 4); // not reset before its removal was seen
    w.structuralPass();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"+4", "-4"}));
    EXPECT_EQ(w.record<A>(e).v, 0);
}

TEST(Group, ClearReleasesEverythingAndHandlersSeeThemLeave) {
    ecs::World w;
    std::vector<std::string> seen;
    struct Spy : ecs::Processor {
        Spy(ecs::World& w, std::vector<std::string>& s) : seen(s) { listen(w.group<A, B>()); }
        void onGroupEvents(ecs::Group& g) override { seen.push_back(std::to_string(g.removed().size())); }
        std::vector<std::string>& seen;
    };
    w.addProcessor<Spy>(w, seen);
    ecs::Entity e = Make(w, 8);
    Make(w, 9);
    w.structuralPass();
    // Drops what the arrival pass logged, so the single "2" can only come from clear, with both
    // entities leaving in one call.
    seen.clear();
    w.clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"2"}));
    EXPECT_FALSE(w.exists(e));
    EXPECT_EQ(w.processorCount(), 0u);
    EXPECT_EQ(w.record<A>(e).v, 0);
}

} // namespace
