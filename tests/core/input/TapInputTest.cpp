#include "tests/core/input/TapFixture.h"

#include <algorithm>

#include "core/Tag.h"
#include "core/input/ActorViewDelayReactionToTap.h"
#include "core/input/ComponentHitQueue.h"
#include "core/input/ControllerMouseActor.h"

namespace {

using Phase = present::TouchPhase;
using AI = TypeEnumAI;
constexpr uint16_t kMob = Tags_TypeGroup::Type_mob;
constexpr uint16_t kHelicopter = Tags_TypeGroup::Type_Helicopter;

using TapInputTest = TapFixture;

TEST_F(TapInputTest, ControllerFollowsTheFirstTouchInWorldSpaceThroughTheLetterbox) {
    // A 9 : 19.5 phone: the 9 : 16 view is a centred band, so screen pixels are not world units.
    ScreenView::SetOutputSize(900, 1950);
    ControllerMouseActor* c = ID::controllerMouseActor;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(EntityObjects::Object(ID::entityController), &c->object());

    const engine::Vec2 pixel = ScreenView::Current().worldToScreen({500, 300});
    TouchInput::Set({Phase::Began, pixel.x, pixel.y});
    Frame();
    EXPECT_NEAR(c->object().position().x, 500, 0.5f);
    EXPECT_NEAR(c->object().position().y, 300, 0.5f);
    EXPECT_TRUE(c->onTouchToCHiefTrening);
    EXPECT_TRUE(c->coll->enabled);
    EXPECT_FALSE(c->trailRenderer->emitting);
    EXPECT_FALSE(c->touchPhaseMovedOn);

    Touch(Phase::Moved, {100, 1200});
    EXPECT_NEAR(c->object().position().x, 100, 0.5f);
    EXPECT_NEAR(c->object().position().y, 1200, 0.5f);
    EXPECT_TRUE(c->touchPhaseMovedOn);
    EXPECT_TRUE(c->trailRenderer->emitting);

    // Stationary and cancelled touches, and no touch, change nothing.
    Touch(Phase::Stationary, {600, 600});
    Touch(Phase::Cancelled, {600, 600});
    TouchInput::Clear();
    Frame();
    EXPECT_NEAR(c->object().position().x, 100, 0.5f);
    EXPECT_TRUE(c->coll->enabled);

    c->rbParent->velocity = {30, 40};
    Touch(Phase::Ended, {600, 600});
    EXPECT_FALSE(c->touchPhaseMovedOn);
    EXPECT_FALSE(c->coll->enabled);
    EXPECT_FALSE(c->trailRenderer->emitting);
    EXPECT_EQ(c->rbParent->velocity, (engine::Vec2{0, 0}));
}

TEST_F(TapInputTest, TapsActByKindAndKey) {
    Building("Bought", {150, 300}, true);
    Building("Lot", {550, 300}, false);
    Tappable("Boss", {150, 900}, "ActorView", kMob, {}, {AI::AI_OnTriggerEnter});
    Tappable("Sign", {550, 900}, "ActorView", 0, {}, {AI::AI_OnTriggerEnter}); // no kind: not tappable

    struct Case {
        int key;
        engine::Vec2 at;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {203, {150, 300}, {Line("Bought", AI::AI_TapAndGetCoins)}},
        {211, {150, 300}, {Line("Bought", AI::AI_TapAndGetCoins)}},
        {209, {150, 300}, {Line("Bought", AI::AI_TapAndGetBildings)}},
        {207, {150, 300}, {Line("Bought", AI::AI_TapUpgradeLevel)}}, // held three frames: the stay rule
        {203, {550, 300}, {Line("Lot", AI::AI_OnTriggerEnter)}},
        {203, {150, 900}, {Line("Boss", AI::AI_OnTriggerEnter)}},
        {203, {550, 900}, {}},
    };
    for (const Case& c : cases) {
        UtilityChief::ChangeStateGame(c.key);
        journal().clear();
        Tap(c.at);
        EXPECT_EQ(journal(), c.expected) << "key " << c.key << " at " << c.at.x << "," << c.at.y;
    }
}

TEST_F(TapInputTest, ATapOnABuildingAndAHelicopterActsOnTheHelicopterOnly) {
    Building("Building", {300, 500}, true);
    Tappable("Helicopter", {330, 520}, "ActorView", kMob, {kHelicopter}, {AI::AI_OnTriggerEnter});
    Tap({315, 510});
    EXPECT_EQ(journal(), (std::vector<std::string>{Line("Helicopter", AI::AI_OnTriggerEnter)}));

    // The helicopter still wins when it may not act now (key not 203): then nothing acts.
    UtilityChief::ChangeStateGame(211);
    journal().clear();
    Tap({315, 510});
    EXPECT_TRUE(journal().empty());
}

TEST_F(TapInputTest, ATapOnTwoBuildingsActsOnTheOneHitFirst) {
    Building("First", {300, 500}, true);
    Building("Second", {400, 500}, true);
    Tap({350, 500});
    EXPECT_EQ(journal(), (std::vector<std::string>{Line("First", AI::AI_TapAndGetCoins)}));

    // Touching the second first: it keeps the hit although the finger then covers both.
    journal().clear();
    Touch(Phase::Began, {440, 500});
    Touch(Phase::Moved, {350, 500});
    Touch(Phase::Ended, {350, 500});
    TouchInput::Clear();
    Frames(6);
    EXPECT_EQ(journal(), (std::vector<std::string>{Line("Second", AI::AI_TapAndGetCoins)}));
}

TEST_F(TapInputTest, ADragCollectsFromBoughtBuildingsButStartsNoPurchaseNorCharacter) {
    Building("Bought", {360, 300}, true);
    Building("Lot", {360, 700}, false);
    Tappable("Boss", {360, 1100}, "ActorView", kMob, {}, {AI::AI_OnTriggerEnter});
    Drag({360, 100}, {360, 300});
    EXPECT_EQ(journal(), (std::vector<std::string>{Line("Bought", AI::AI_TapAndGetCoins)}));

    journal().clear();
    Drag({360, 500}, {360, 700});
    Drag({360, 900}, {360, 1100});
    EXPECT_TRUE(journal().empty());
}

TEST_F(TapInputTest, HoldingOnABuildingInLevelUpModeBuysLevelAfterLevel) {
    const ecs::Entity building = Building("Building", {360, 640}, true, 0.1f);
    UtilityChief::ChangeStateGame(207);

    // One physics step of contact is an enter only: nothing.
    Touch(Phase::Began, {360, 640});
    Touch(Phase::Ended, {360, 640});
    TouchInput::Clear();
    Frames(6);
    EXPECT_TRUE(journal().empty());

    // Staying queues one level-up per contact step while none is pending or running.
    Touch(Phase::Began, {360, 640});
    int queued = 0;
    for (int i = 0; i < 50; ++i) {
        const bool pending = GameWorld().has<ComponentHitQueue>(building);
        Touch(Phase::Stationary, {360, 640});
        if (!pending && GameWorld().has<ComponentHitQueue>(building)) {
            ++queued;
            EXPECT_FALSE(UtilsProcessor::IsRunningBehaviour(building, AI::AI_TapUpgradeLevel)) << "frame " << i;
        }
    }
    Touch(Phase::Ended, {360, 640});
    TouchInput::Clear();
    Frames(10);
    const auto levels = std::count(journal().begin(), journal().end(), Line("Building", AI::AI_TapUpgradeLevel));
    // Hits queued between the firing and the start of the routine are dropped by the scheduler.
    EXPECT_GE(levels, 4);
    EXPECT_GE(queued, levels);
    EXPECT_EQ(journal().size(), std::size_t(levels));
}

TEST_F(TapInputTest, TheDelayedReactionFiresAfterATenthOfASecondUnlessTheKeyChanges) {
    const ecs::Entity e =
        Tappable("Chemist", {360, 640}, "ActorViewDelayReactionToTap", kMob, {}, {AI::AI_OnTriggerEnter});
    auto* view = EntityObjects::Object(e)->script<ActorViewDelayReactionToTap>();
    engine::SceneObject& finger = ID::controllerMouseActor->object();
    engine::SceneObject stranger("Stranger");
    const std::vector<std::string> fired = {Line("Chemist", AI::AI_OnTriggerEnter)};

    auto framesUntilFired = [&](auto during) {
        journal().clear();
        view->onTriggerEnter(finger);
        for (int frame = 1; frame <= 20; ++frame) {
            during(frame);
            Frame();
            if (!journal().empty()) return frame;
        }
        return -1;
    };
    // 0.1 s of 0.02 s frames: the count goes below zero in the seventh frame, which fires the
    // behaviour; the scheduler chooses it in the next frame and runs it in the one after.
    EXPECT_EQ(framesUntilFired([](int) {}), 9);
    EXPECT_EQ(journal(), fired);
    // A new tap restarts the count.
    EXPECT_EQ(framesUntilFired([&](int frame) {
                  if (frame == 4) view->onTriggerEnter(finger);
              }),
              12);
    // Only the controller's collider counts.
    EXPECT_EQ(framesUntilFired([&](int frame) {
                  if (frame == 4) view->onTriggerEnter(stranger);
              }),
              9);
    // The key changing while it counts voids the tap.
    EXPECT_EQ(framesUntilFired([](int frame) {
                  if (frame == 3) UtilityChief::ChangeStateGame(210);
              }),
              -1);
}

} // namespace
