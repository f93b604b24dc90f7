#include <gtest/gtest.h>

#include "platform/ecs/Processor.h"
#include "platform/ecs/World.h"

// Misuse of the world stops a TT_CONTRACTS build with a message instead of corrupting a scene.
namespace {

struct A {
    int v = 0;
};

// A group-event handler that runs a structural pass of its own.
class PassInHandler final : public ecs::Processor {
public:
    explicit PassInHandler(ecs::World& w) : world(w), group(w.group<A>()) { listen(group); }
    void onGroupEvents(ecs::Group&) override { world.structuralPass(); }
    ecs::World& world;
    ecs::Group& group;
};

#ifdef TT_CONTRACTS
TEST(WorldContractDeathTest, MisuseStopsWithItsMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ecs::World w;
            w.addProcessor<PassInHandler>(w);
            w.add<A>(w.create());
            w.structuralPass();
        },
        "structural pass started inside a structural pass");
    EXPECT_DEATH(
        {
            ecs::World w;
            w.run([](ecs::World& world) -> ecs::Routine {
                world.clear();
                co_return;
            }(w));
            w.routinePass();
        },
        "World::clear inside a pass");
    EXPECT_DEATH(
        {
            ecs::World w;
            const ecs::Entity old = w.create();
            w.add<A>(old);
            w.release(old);
            w.structuralPass();
            const ecs::Entity reused = w.create();
            ASSERT_EQ(reused.id, old.id);
            w.record<A>(old).v = 1; // would write into the new entity's record
        },
        "stale handle");
}
#endif

TEST(WorldContractTest, ARecordOfAJustReleasedEntityStaysReadableForItsHandlers) {
    ecs::World w;
    const ecs::Entity e = w.create();
    w.add<A>(e).v = 4;
    w.release(e);
    EXPECT_EQ(w.record<A>(e).v, 4) << "released, its id not given out again yet";
}

} // namespace
