/*
 * Places two button prefabs in a live level and checks when each can be pressed. The tests change
 * the game data and chief.keyStateGame, run frames so that the buttons react, then read the
 * widget's interactable flag. Presses go straight to the button's legat handler instead of through
 * a tap.
 */
#include "TemplatesFixture.h"

#include "core/ID.h"
#include "core/IDForTraining.h"
#include "ui/buttons/ComponentUIButtonObj.h"

namespace {

class ButtonTemplatesTest : public TemplatesFixture {
protected:
    static void SetUpTestSuite() { LoadPrefabs({"ButtonLevelZoneUp", "ButtonLevelCancel"}); }
};

TEST_F(ButtonTemplatesTest, LevelUpButtonOpensLevelUpModeAndShowsOnceZoneOneIsBought) {
    engine::SceneObject& object = Place("ButtonLevelZoneUp");
    ecs::Entity button = EntityOf(object);
    EXPECT_EQ(IDForTraining::entButtonLevelZoneUp, button);
    const engine::Button& widget = *object.button;

    Seconds(1.2);
    EXPECT_FALSE(widget.interactable); // zone 1 not bought
    DataGame::Use->zoneBuildingDict[1].onBildingZone = true;
    Seconds(1.1);
    EXPECT_TRUE(widget.interactable);
    EXPECT_TRUE(object.image->enabled);

    w.get<ComponentUIButtonObj>(button)->legat(button, ecs::kNoEntity);
    EXPECT_EQ(chief.keyStateGame, 207);
    Frames(2);
    EXPECT_FALSE(widget.interactable);
    chief.keyStateGame = 203;
    // 30 frames here and 36 below make 1.1 s in state 203, so the two checks stand on either side
    // of the one-second mark.
    Seconds(0.5);
    EXPECT_FALSE(widget.interactable); // the check comes a second after normal play resumes
    Seconds(0.6);
    EXPECT_TRUE(widget.interactable);
}

TEST_F(ButtonTemplatesTest, LevelCancelButtonFollowsTheModes) {
    engine::SceneObject& object = Place("ButtonLevelCancel");
    ecs::Entity button = EntityOf(object);
    EXPECT_EQ(ID::buttonLevelCancelBildUpgrade, button);
    const engine::Button& widget = *object.button;
    EXPECT_FALSE(widget.interactable);

    struct Case {
        int state;
        bool friendsInfo;
        bool shown;
    };
    // The cases share one button and run in order, so the switches between states are checked too.
    // State 212 appears twice because its result depends on onBunnerFriendsInfo.
    for (Case c : {Case{207, false, true}, Case{203, false, false}, Case{212, false, false}, Case{207, false, true},
                   Case{210, false, false}, Case{212, true, true}}) {
        DataGame::Use->onBunnerFriendsInfo = c.friendsInfo;
        chief.keyStateGame = c.state;
        Frames(1);
        EXPECT_EQ(widget.interactable, c.shown) << c.state;
    }
    w.get<ComponentUIButtonObj>(button)->legat(button, ecs::kNoEntity);
    // No frame runs after the press, so the handler itself must turn the widget off.
    EXPECT_FALSE(widget.interactable);
    EXPECT_EQ(chief.keyStateGame, 211);
}

} // namespace
