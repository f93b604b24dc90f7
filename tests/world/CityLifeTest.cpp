#include "tests/services/LevelGame.h"

#include "core/GameState.h"
#include "core/GameWorld.h"
#include "core/ProcessorAI.h"
#include "core/UtilityChief.h"
#include "platform/ecs/World.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"

#include <set>
#include <string>

namespace {

// The cars and passers-by of the level, as the player sees them.
class CityLife : public LevelGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        UtilityChief::ChangeStateGame(int(GameState::None));
        Run(0.2);
    }
    void TearDown() override {
        GameWorld().setTimeScale(1);
        LevelGame::TearDown();
    }
    engine::SceneObject* Car() { return game->scene().findByName("Car", false); }
    engine::SceneObject* Walker() { return game->scene().findByName("Walker", false); }
};

// Colliders or buttons anywhere in the object's hierarchy: none, so a touch passes through.
bool TakesTouches(const engine::SceneObject& o) {
    if (o.collider || o.button) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (TakesTouches(*o.child(i))) return true;
    return false;
}

TEST_F(CityLife, ACarDrivesTheTopStreetWaitsAtTheCrossingOrPassesAndStopsWithTheGame) {
    ASSERT_NE(Car(), nullptr);
    ASSERT_NE(Walker(), nullptr);
    EXPECT_FALSE(TakesTouches(*Car()));
    EXPECT_FALSE(TakesTouches(*Walker()));
    ASSERT_TRUE(RunUntil([&] { return !Car()->activeInHierarchy(); }, 8));
    ASSERT_TRUE(RunUntil([&] { return Car()->activeInHierarchy(); }, 40));
    Run(1);
    const float y = Car()->localPosition.y;
    EXPECT_GT(y, 1100);
    EXPECT_LT(y, 1170);

    // Paused: nothing moves, the walk's steps neither.
    GameWorld().setTimeScale(0);
    const engine::Vec2 at = Car()->localPosition;
    Run(2);
    EXPECT_EQ(Car()->localPosition.x, at.x);
    EXPECT_EQ(Car()->localPosition.y, at.y);
    GameWorld().setTimeScale(1);
    Run(0.5);
    EXPECT_NE(Car()->localPosition.x, at.x);

    // It leaves the screen and a long still stretch follows.
    ASSERT_TRUE(RunUntil([&] { return !Car()->activeInHierarchy(); }, 8));
    Run(10);
    EXPECT_FALSE(Car()->activeInHierarchy());
}

TEST_F(CityLife, AWindowOverTheCitySendsTheMoversAwayAndNoneSetOut) {
    ASSERT_TRUE(RunUntil([&] { return Car()->activeInHierarchy(); }, 40));
    UtilityChief::ChangeStateGame(int(GameState::OffAllBeh));
    Run(0.2);
    EXPECT_FALSE(Car()->activeInHierarchy());
    Run(60);
    EXPECT_FALSE(Car()->activeInHierarchy());
    EXPECT_FALSE(Walker()->activeInHierarchy());
    UtilityChief::ChangeStateGame(int(GameState::None));
    EXPECT_TRUE(RunUntil([&] { return Car()->activeInHierarchy(); }, 40));
    EXPECT_TRUE(RunUntil([&] { return Walker()->activeInHierarchy(); }, 70));
}

// Now and then the neon of a working building flickers: its working clip holds, and the frame
// drawn shows the sign nearly dark, then lit, then the clip goes on.
TEST_F(CityLife, NowAndThenAWorkingBuildingsNeonFlickersInTheFrameDrawn) {
    // A non-stop zone keeps working (one that waits for its coins to be taken stops).
    zone(1).onBildingZone = true;
    zone(1).onAutoHarvest = true;
    ASSERT_TRUE(game->save());
    Restart("2026-03-01T08:31:00");
    ASSERT_TRUE(RunUntil([] { return ProcessorAI::onWorkStarter; }, 20));
    UtilityChief::ChangeStateGame(int(GameState::None));
    engine::SceneObject* work = game->scene().findByName("Building_1")->find("Work");
    ASSERT_NE(work, nullptr);
    engine::SceneObject* neon = work->find("Neon");
    ASSERT_NE(neon, nullptr);
    // The faintest drawing of the building's picture in the frame (the sign is drawn over the
    // building with the same picture).
    auto drawnAlpha = [&]() -> int {
        const present::DrawList list = engine::buildDrawList(game->scene(), 720, 1280);
        int faintest = -1;
        for (const present::DrawItem& item : list.items)
            if (item.image == neon->sprite->sprite && (faintest < 0 || item.color.a < faintest))
                faintest = item.color.a;
        return faintest;
    };
    auto flickering = [&] { return work->activeInHierarchy() && work->animator && !work->animator->enabled; };
    ASSERT_TRUE(RunUntil([&] { return flickering() && drawnAlpha() >= 0 && drawnAlpha() < 40; }, 60));
    ASSERT_TRUE(RunUntil([&] { return drawnAlpha() > 200; }, 0.5));
    EXPECT_TRUE(flickering());
    EXPECT_TRUE(RunUntil([&] { return !flickering(); }, 1));
}

// Passers-by come in two kinds, each walking with its own two poses.
TEST_F(CityLife, PassersByComeInTwoKinds) {
    std::set<std::string> seen;
    EXPECT_TRUE(RunUntil(
        [&] {
            if (Walker()->activeInHierarchy()) seen.insert(Walker()->sprite->sprite);
            return seen.count("walker_1a") && seen.count("walker_1b") && seen.count("walker_2a") &&
                   seen.count("walker_2b");
        },
        900));
}

} // namespace
