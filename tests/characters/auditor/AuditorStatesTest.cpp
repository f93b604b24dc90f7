#include "tests/services/LevelGame.h"

#include "core/EntityObjects.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "core/UtilsProcessor.h"

namespace {

class AuditorStates : public LevelGame {
protected:
    engine::SceneObject& Auditor() { return *game->scene().findByName("Auditor"); }
    bool Shown() { return Auditor().find("Figure")->sprite->enabled; }
    // In normal play his collider is on every other frame; otherwise it stays off.
    bool Tappable() {
        bool on = false;
        for (int i = 0; i < 3; ++i) {
            Frame();
            on = on || Auditor().collider->enabled;
        }
        return on;
    }
};

// While the boss's hand-over, the level-up or friends panel or a window is on, the auditor is
// hidden, cannot be tapped and is parked; 211 brings him back and play back to 203.
TEST_F(AuditorStates, HidesAndPausesWhilePlayStopsAndComesBackWith211) {
    StartLevel();
    Run(0.5);
    EXPECT_FALSE(Shown()) << "nothing bought yet";
    zone(1).onBildingZone = true;
    UtilityChief::ChangeStateGame(Tag::GlobalState_None);
    Run(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Tappable());
    const ecs::Entity auditor = EntityObjects::EntityOf(Auditor());
    for (int state : {Tag::GlobalState_BossOnWork, Tag::GlobalState_OnUpgradeBilding, Tag::GlobalState_OnFriendsBilding,
                      Tag::GlobalState_OffAllBeh}) {
        SCOPED_TRACE(state);
        UtilityChief::ChangeStateGame(state);
        Run(0.3);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(Tappable());
        EXPECT_TRUE(UtilsProcessor::IsRunningBehaviour(auditor, TypeEnumAI::AI_OnPause));
        UtilityChief::ChangeStateGame(Tag::GlobalState_OnAllBeh);
        Run(0.6);
        EXPECT_EQ(ID::keyStateGame, Tag::GlobalState_None);
        EXPECT_TRUE(Shown());
        EXPECT_TRUE(Tappable());
    }
}

} // namespace
