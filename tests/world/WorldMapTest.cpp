/*
 * Plays the region map inside a started level, pressing its buttons by name and reading the result
 * from scene objects, the map component and the global state. The helpers look everything up
 * afresh on each call, because the banner and its component come and go with the map. A test first
 * sets a state or opens the map, lets simulated time run for delays and animations, and only then
 * checks.
 */
#include "tests/services/LevelGame.h"

#include "core/Chief.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Tag.h"
#include "core/UtilityChief.h"
#include "economy/DataConstants.h"
#include "economy/DataRegion.h"
#include "economy/DataValueUtils.h"
#include "platform/ecs/World.h"
#include "ui/buttons/WidgetParts.h"
#include "world/ChiefWorld_Const.h"
#include "world/ComponentChiefWorld.h"
#include "world/MonoShelfWorld.h"

namespace {

// The map as the player meets it in the level: its button, the banner, the shelf and the points.
class WorldMap : public LevelGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartLevel());
        // The map button reacts to state changes only with this flag set, so it is set before any
        // test changes the state.
        data().trainingOff = true;
        Run(1.5);
    }

    int Key() const { return Chief::Use->keyStateGame; }
    void SetState(int state) {
        UtilityChief::ChangeStateGame(state);
        // One frame lets the processors react to the new state before the caller looks.
        Frame();
    }
    engine::SceneObject* Button() { return game->scene().findByName("ButtonWorld"); }
    bool ButtonShown() {
        engine::SceneObject* b = Button();
        return b && WidgetParts::ImageEnabled(*b) && b->button->interactable;
    }
    engine::SceneObject* Banner() { return Shown("bannerWorld"); }
    engine::SceneObject* Part(const std::string& path) { return Banner() ? Banner()->find(path) : nullptr; }
    bool Interactable(const std::string& path) {
        engine::SceneObject* b = Part(path);
        return b && b->button && b->button->interactable;
    }
    std::string Text(const std::string& path) {
        engine::SceneObject* o = Part(path);
        return o && o->text ? o->text->text : "<none>";
    }
    // Null both when the map object is absent and when its entity has no such component; the
    // closing check relies on this.
    ComponentChiefWorld* Map() {
        engine::SceneObject* o = game->scene().findByName("ChiefWorld");
        return o ? GameWorld().get<ComponentChiefWorld>(EntityObjects::EntityOf(*o)) : nullptr;
    }
    float ShelfValue() { return Part("Shelf")->script<MonoShelfWorld>()->ScrollbarValue(); }
    // Presses a button of the open map and lets its press animation and reaction run.
    void Press(const std::string& path) {
        // A fatal assertion leaves only this helper, so after a missing button the calling test
        // still goes on.
        engine::SceneObject* b = Part(path);
        ASSERT_TRUE(b && b->button);
        EXPECT_TRUE(b->button->click()) << path;
        Run(0.5);
    }
    // Playing state comes first, and the 1 s run outlasts the button's 0.8 s delay. Callers wrap
    // this in ASSERT_NO_FATAL_FAILURE, since a failure here would not stop them.
    void Open() {
        SetState(Tag::GlobalState_None);
        Run(1.0);
        ASSERT_TRUE(ButtonShown());
        EXPECT_TRUE(Button()->button->click());
        Run(0.4);
        ASSERT_NE(Banner(), nullptr);
    }
    // The panel's look shown now: 0 can buy, 1 locked, 2 bought; -1 for none or several.
    int Look(int panel) {
        // The position in this array is the returned code, so the order must match the numbers
        // above.
        const char* looks[] = {"Can", "Locked", "Bought"};
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (!WidgetParts::ImageEnabled(*Part("Shelf/Region" + std::to_string(panel) + "/" + looks[i]))) continue;
            // A second visible look makes the panel ambiguous, so it counts as an error and not as
            // the first match.
            if (shown >= 0) return -1;
            shown = i;
        }
        return shown;
    }
};

// The button is hidden while any window is open and shows again 0.8 s after play resumes; a
// state change in between cancels the pending show. Before the tutorial is over it is left alone.
TEST_F(WorldMap, ButtonFollowsThePlayStateOnceTheTutorialIsOver) {
    SetState(Tag::GlobalState_OffAllBeh);
    EXPECT_FALSE(ButtonShown());
    SetState(Tag::GlobalState_None);
    // 0.6 s is still short of the delay; the further 0.3 s makes 0.9 and passes it.
    Run(0.6);
    EXPECT_FALSE(ButtonShown());
    Run(0.3);
    EXPECT_TRUE(ButtonShown());

    SetState(Tag::GlobalState_OnUpgradeBilding);
    EXPECT_FALSE(ButtonShown());
    SetState(Tag::GlobalState_None);
    Run(0.5);
    SetState(Tag::GlobalState_OnFriendsBilding);
    // By now 1.1 s have passed since play resumed, so a show that had not been cancelled would
    // already have happened.
    Run(0.6);
    EXPECT_FALSE(ButtonShown()) << "the earlier show was cancelled";

    data().trainingOff = false;
    SetState(Tag::GlobalState_None);
    // Longer than the delay, so a button that is still hidden is not merely late.
    Run(1.0);
    EXPECT_FALSE(ButtonShown()) << "left to the tutorial";
}

// Opening fills six panels, selects the current region with its point (its button saying "owned"
// in the middle, a price beside its coin), and follows the balance; previous and next go dead at
// the ends; the shelf slides to each panel; closing resumes play.
TEST_F(WorldMap, OpensScrollsToEveryPanelAndCloses) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Key(), Tag::GlobalState_OffAllBeh);
    EXPECT_FALSE(ButtonShown());
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->regionWorld.size(), 6u);
    EXPECT_EQ(Text("Shelf/Region0/Header"), "The Docks");
    EXPECT_EQ(Text("Shelf/Region3/Header"), "The Strip");
    EXPECT_EQ(Text("Shelf/Region3/Description0"), GameLocalization().translate("txt_region_description_3"));
    EXPECT_EQ(Text("Shelf/Region1/Description2"), "x" + DataValueUtils::BigIntToString(30));
    // At the start region 0 is bought, region 1 can be bought and the later ones checked here are
    // locked.
    EXPECT_EQ((std::vector<int>{Look(0), Look(1), Look(2), Look(5)}), (std::vector<int>{2, 0, 1, 1}));
    EXPECT_EQ(Text("State"), GameLocalization().translate("txt_region_state_on"));
    EXPECT_EQ(Text("Buy/Label"), GameLocalization().translate("txt_region_owned")) << "no price of 0";
    EXPECT_FALSE(WidgetParts::ImageEnabled(*Part("Buy/Coin")));
    EXPECT_FLOAT_EQ(Part("Buy/Label")->position().x, Part("Buy")->position().x) << "in the middle, with no coin";
    EXPECT_FALSE(Interactable("Buy"));
    EXPECT_FALSE(Interactable("Previous"));
    EXPECT_TRUE(Interactable("Next"));
    EXPECT_FLOAT_EQ(Part("Point0")->localScale.x, ChiefWorld_Const::pointScale);
    EXPECT_EQ(Part("Point0")->image->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(Part("Point1")->localScale.x, 1);

    Press("Next");
    EXPECT_EQ(Map()->Index(), 1);
    // The distance the shelf covers in one frame, in scrollbar units. Moving forward it comes to
    // rest just past its target, by at most this much; moving back it ends below the target by the
    // same margin. The checks therefore allow one step on the side of travel.
    const float step = ChiefWorld_Const::shelfSpeed * kDt / 2100;
    EXPECT_GT(ShelfValue(), ChiefWorld_Const::shelfScrollbarPos[1]);
    EXPECT_LE(ShelfValue(), ChiefWorld_Const::shelfScrollbarPos[1] + step + 1e-4f);
    EXPECT_EQ(Text("State"), GameLocalization().translate("txt_region_state_can"));
    EXPECT_EQ(Text("Buy/Label"), DataValueUtils::BigIntToString(DataConstants::arrCostRegion[1].Price()));
    EXPECT_TRUE(WidgetParts::ImageEnabled(*Part("Buy/Coin")));
    EXPECT_GT(Part("Buy/Label")->position().x, Part("Buy")->position().x) << "beside the coin";
    EXPECT_TRUE(Interactable("Previous"));
    EXPECT_FALSE(Interactable("Buy")) << "no money";
    // Exactly the price, the smallest balance that should enable the button. It is written
    // straight into the data, so the open map has to notice it by itself.
    data().curMoney = DataConstants::arrCostRegion[1].Price();
    Run(0.1);
    EXPECT_TRUE(Interactable("Buy")) << "the button follows the balance";
    EXPECT_EQ(Part("Point0")->localScale.x, 1);
    EXPECT_EQ(Part("Point0")->image->color, (engine::Color{1, 1, 1, 1}));

    // Four presses take the index from 1 to 5, the last panel.
    for (int i = 2; i <= 5; ++i) Press("Next");
    EXPECT_EQ(Map()->Index(), 5);
    EXPECT_FALSE(Interactable("Next"));
    EXPECT_GT(ShelfValue(), ChiefWorld_Const::shelfScrollbarPos[5]);
    EXPECT_EQ(Text("State"), GameLocalization().translate("txt_region_state_off"));
    // An index past the end is held at 5, so the Previous press below lands on panel 4.
    Map()->Index(9);
    EXPECT_EQ(Map()->Index(), 5) << "the index stays within the panels";
    Press("Previous");
    EXPECT_LT(ShelfValue(), ChiefWorld_Const::shelfScrollbarPos[4]);
    EXPECT_GE(ShelfValue(), ChiefWorld_Const::shelfScrollbarPos[4] - step - 1e-4f);

    Press("Close");
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(Map(), nullptr);
    EXPECT_EQ(DataRegion::Use->iRegion, 0) << "nothing bought";
    EXPECT_EQ(data().curMoney, DataConstants::arrCostRegion[1].Price());
    // The banner is gone before the state returns to play, so the state is checked after another
    // half second; the button then needs its own delay on top.
    Run(0.5);
    EXPECT_EQ(Key(), Tag::GlobalState_None);
    Run(1.0);
    EXPECT_TRUE(ButtonShown());
}

} // namespace
