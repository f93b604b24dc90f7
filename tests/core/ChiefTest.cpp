/*
 * Drives the game-state key through a real chief in the fixture's world. Keys are changed through
 * UtilityChief, read back live or from the ID mirror that a frame brings up to date, and passed on
 * to subscribers. Time moves only when a test calls Frame, so what happens at once and what waits
 * for a frame can be told apart.
 */
#include <vector>

#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "tests/core/LevelFixture.h"

namespace {

class ChiefTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        chief.Setup(w.create());
    }
    void TearDown() override {
        // Also runs after a test that has already released the chief itself, so a second Release
        // has to be harmless.
        chief.Release();
        LevelFixture::TearDown();
    }
    void Key(int k) { UtilityChief::ChangeStateGame(k); }
    Chief chief;
};

TEST_F(ChiefTest, SetUpStartsAtKeyZeroAndTheMirrorFollowsWithinAFrame) {
    EXPECT_EQ(Chief::Use, &chief);
    EXPECT_EQ(ID::actorChief, &chief);
    EXPECT_TRUE(w.hasTag(chief.entity, Tag::TypeChief));
    EXPECT_EQ(chief.keyStateGame, 0);
    EXPECT_EQ(ID::keyStateGame, 203);
    Frame();
    EXPECT_EQ(ID::keyStateGame, 0);
    Key(Tag::GlobalState_OffAllBeh);
    EXPECT_TRUE(UtilityChief::CheckStateGame(&chief, Tag::GlobalState_OffAllBeh));
    EXPECT_EQ(UtilityChief::StateGame(), int(GameState::OffAllBeh)) << "the live key, not the mirror";
    EXPECT_EQ(ID::keyStateGame, 0);
    Frame();
    EXPECT_EQ(ID::keyStateGame, 210);
    chief.Release();
    EXPECT_EQ(ID::actorChief, nullptr);
    ID::keyStateGame = 211;
    EXPECT_EQ(UtilityChief::StateGame(), 211) << "without a chief, the mirror";
    // The mirror is static and outlives this chief, so the value found at the start is put back.
    ID::keyStateGame = 203;
    EXPECT_FALSE(w.exists(ID::entityChief)) << "registry handles start unassigned";
}

TEST_F(ChiefTest, SubscriptionsFireOnMatchingValuesOnly) {
    std::vector<int> on, except;
    Key(Tag::GlobalState_None);
    ecs::Entity owner = w.create();
    UtilityChief::ThisStateOn(owner, Tag::GlobalState_None, 0, "GlobalState_None",
                              [&] { on.push_back(chief.keyStateGame); });
    UtilityChief::AnyStateExceptForThis(owner, Tag::GlobalState_None, 0, "",
                                        [&] { except.push_back(chief.keyStateGame); });
    Frame();
    EXPECT_EQ(on, (std::vector<int>{203})) << "already at the awaited value: fires once at creation";
    EXPECT_TRUE(except.empty());

    Key(Tag::GlobalState_None); // the same value: no change, nothing fires
    Frame();
    w.release(owner); // the subscription outlives its entity
    // The key steps through 210, 211 and 203 with a frame after each: `except` collects the first
    // two, `on` the return to 203.
    Key(Tag::GlobalState_OffAllBeh);
    Frame();
    Key(Tag::GlobalState_OnAllBeh);
    Frame();
    Key(Tag::GlobalState_None);
    Frame();
    EXPECT_EQ(on, (std::vector<int>{203, 203}));
    EXPECT_EQ(except, (std::vector<int>{210, 211}));
}

TEST_F(ChiefTest, SharedMethodWaitsTheTimerInScaledTime) {
    int calls = 0;
    UtilityChief::SharedMethod(0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    UtilityChief::SharedMethod(0.5f, [&] { ++calls; });
    // Four frames make 0.4 s, short of the 0.5 s asked for; the fifth reaches it.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_EQ(calls, 1);
    Frame(0.1f);
    EXPECT_EQ(calls, 2);
}

} // namespace
