#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FrameLoop.h"
#include "core/GameWorld.h"
#include "core/input/ActorView.h"
#include "core/input/ComponentHitQueue.h"
#include "core/input/ProcessorHit.h"

namespace {

// Hits queued straight on bare entities; each action writes its entity's index.
class ProcessorHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameWorld().clear();
        hits = &GameWorld().addProcessor<ProcessorHit>();
        for (int i = 0; i < 4; ++i) entities.push_back(GameWorld().create());
    }
    void TearDown() override { GameWorld().clear(); }

    void Hit(int i, bool high) {
        ActorView::AddHitComponent(entities[std::size_t(i)], high, [this, i](ecs::Entity e) {
            EXPECT_EQ(e, entities[std::size_t(i)]);
            acted.push_back(i);
        });
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) loop.RunFrame(1.0f / 60);
    }

    FrameLoop loop{GameWorld()};
    ProcessorHit* hits = nullptr;
    std::vector<ecs::Entity> entities;
    std::vector<int> acted;
};

TEST_F(ProcessorHitTest, OneHitOfATouchActs) {
    struct Case {
        std::vector<std::pair<int, bool>> hits; // entity, high priority, in arrival order
        int winner;
    };
    const std::vector<Case> cases = {
        {{{0, false}, {1, false}}, 0},            // the first hit
        {{{0, false}, {1, true}, {2, false}}, 1}, // a high-priority one
        {{{0, true}, {1, true}, {2, false}}, 1},  // the most recent high-priority one
        {{{2, false}, {2, true}}, 2},             // a second hit on a pending entity is ignored
    };
    for (const Case& c : cases) {
        acted.clear();
        for (auto [i, high] : c.hits) Hit(i, high);
        Frames(2);
        EXPECT_TRUE(acted.empty()) << "resolved before two frames had passed";
        Frames(2);
        EXPECT_EQ(acted, std::vector<int>{c.winner});
        for (ecs::Entity e : entities) EXPECT_FALSE(GameWorld().has<ComponentHitQueue>(e));
        EXPECT_TRUE(hits->arrHitEnts.empty());
    }
}

TEST_F(ProcessorHitTest, ARequeuedHitAfterResolutionActsAgain) {
    Hit(0, false);
    Frames(3);
    ASSERT_EQ(acted, std::vector<int>{0});
    // Queued in the very frame the resolution dropped the others, before the group saw the removal.
    Hit(0, false);
    Frames(5);
    EXPECT_EQ(acted, (std::vector<int>{0, 0}));
    Frames(5);
    EXPECT_EQ(acted, (std::vector<int>{0, 0}));
}

TEST_F(ProcessorHitTest, AHitReleasedBeforeResolutionIsDropped) {
    // The released high-priority hit no longer counts: the first hit wins.
    Hit(0, false);
    Hit(1, true);
    Frames(1);
    GameWorld().release(entities[1]);
    Frames(3);
    EXPECT_EQ(acted, std::vector<int>{0});

    // The first hit released: it is still the one chosen, so nothing acts.
    acted.clear();
    Hit(2, false);
    Hit(3, false);
    Frames(1);
    GameWorld().release(entities[2]);
    Frames(3);
    EXPECT_TRUE(acted.empty());
    EXPECT_FALSE(GameWorld().has<ComponentHitQueue>(entities[3]));
}

} // namespace
