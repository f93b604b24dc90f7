/*
 * Tests the button scripts on small objects built in code, without loading prefab files. Each test
 * assembles a prototype, attaches a script with its fields by name, instantiates it and then works
 * on the copy. Time moves just when a test runs frames, so countdowns and press animations can be
 * checked at exact moments. The cases cover the lock timer, the button with a label and icon, the
 * button with immediate and delayed callbacks, and the list that switches a banner's buttons
 * together.
 */
#include "tests/ui/buttons/UiSceneFixture.h"
#include "ui/buttons/MonoButton.h"
#include "ui/buttons/MonoButtonLockTimer.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"

#include <string>
#include <vector>

namespace {

class ButtonWidgetsTest : public UiSceneFixture {
protected:
    // Builds a prototype with a button, an image and one text child. The child is named "Label"
    // because the script fields and the find calls refer to it by that name. Ownership goes to the
    // caller, who can add scripts and children before instantiating.
    static std::unique_ptr<engine::SceneObject> WithLabel(const std::string& name, const std::string& label) {
        auto o = Object(name);
        o->button.emplace();
        o->image.emplace();
        auto l = Object("Label");
        l->text.emplace();
        l->text->text = label;
        AddChild(*o, std::move(l));
        return o;
    }
};

TEST_F(ButtonWidgetsTest, LockTimerCountsDownAndUnlocksAfterTimerPlus30Milliseconds) {
    auto proto = WithLabel("Lock", "Claim");
    AddScript(*proto, "MonoButtonLockTimer", {{"timer", 3}, {"textButton", "Label"}});
    engine::SceneObject& o = Instantiate(*proto);
    ASSERT_NE(o.script<MonoButtonLockTimer>(), nullptr);
    engine::Text& label = *o.find("Label")->text;
    const double start = Now();
    // Holds just the changes of the label, so some 240 frames shrink to five entries: blank on the
    // first frame, 3, 2, 1, and then the original text.
    std::vector<std::string> seen;
    double unlockedAt = -1;
    while (Now() - start < 4) {
        Frame();
        if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
        // Keeps the first unlocking moment. The starting value of -1 also makes the final check
        // fail if the button never unlocks.
        if (unlockedAt < 0 && o.button->interactable) unlockedAt = Now() - start;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "3", "2", "1", "Claim"}));
    EXPECT_NEAR(unlockedAt, 3.03, 2 * kFrame);
}

TEST_F(ButtonWidgetsTest, LockTimerDisabledMidwayRestoresTheLabelAndStaysLocked) {
    auto proto = WithLabel("Lock", "Claim");
    AddScript(*proto, "MonoButtonLockTimer", {{"timer", 2}, {"textButton", "Label"}});
    engine::SceneObject& o = Instantiate(*proto);
    Seconds(1);
    EXPECT_EQ(o.find("Label")->text->text, "2");
    o.setActive(false);
    EXPECT_EQ(o.find("Label")->text->text, "Claim");
    // Longer than the whole 2 s timer, to show that the countdown does not go on while the object
    // is inactive.
    Seconds(3);
    EXPECT_FALSE(o.button->interactable);
    o.setActive(true);
    // Enabling starts the count afresh: the full 2.03 s fit into these 2.1 s, and the label is
    // restored at the end.
    Seconds(2.1);
    EXPECT_TRUE(o.button->interactable);
    EXPECT_EQ(o.find("Label")->text->text, "Claim");
}

TEST_F(ButtonWidgetsTest, LockTimerOfZeroUnlocksAfter30Milliseconds) {
    auto proto = WithLabel("Lock", "Go");
    AddScript(*proto, "MonoButtonLockTimer", {{"timer", 0}, {"textButton", "Label"}});
    engine::SceneObject& o = Instantiate(*proto);
    // One frame is about 17 ms, below the 30 ms delay, so the button is still locked; after four
    // frames, about 67 ms, it must be open.
    Frame();
    EXPECT_FALSE(o.button->interactable);
    Frames(3);
    EXPECT_TRUE(o.button->interactable);
}

TEST_F(ButtonWidgetsTest, ButtonTrueStartsHiddenAndDimsItsLabelWhenNotInteractable) {
    auto proto = WithLabel("Buy", "Buy");
    auto icon = Object("Icon");
    icon->image.emplace();
    // Three different channel values, so the later comparison would notice if dimming touched the
    // colour and not just the alpha.
    icon->image->color = {0.2f, 0.4f, 0.6f, 1};
    AddChild(*proto, std::move(icon));
    AddScript(*proto, "MonoButtonTrue", {{"textInButton", "Label"}, {"iconInButton", "Icon"}});
    engine::SceneObject& o = Instantiate(*proto);
    auto* b = o.script<MonoButtonTrue>();
    EXPECT_FALSE(o.image->enabled);
    EXPECT_FALSE(o.button->interactable);
    EXPECT_FALSE(o.find("Label")->text->enabled) << "a hidden button's label must not float on its own";
    EXPECT_FALSE(o.find("Icon")->image->enabled);
    b->Show(true);
    // Visibility and interactability are separate: the button stays visible here and is merely
    // dimmed.
    b->Interactable(false);
    EXPECT_TRUE(o.image->enabled);
    EXPECT_FALSE(o.button->interactable);
    EXPECT_FLOAT_EQ(o.find("Label")->text->color.a, MonoButtonTrue::kDimmedAlpha);
    const engine::Color icon30 = o.find("Icon")->image->color;
    EXPECT_EQ(icon30, (engine::Color{0.2f, 0.4f, 0.6f, MonoButtonTrue::kDimmedAlpha}));
    b->Interactable(true);
    EXPECT_FLOAT_EQ(o.find("Label")->text->color.a, 1);
}

TEST_F(ButtonWidgetsTest, ButtonTrueActsAfterItsPressAnimation) {
    auto proto = WithLabel("Buy", "Buy");
    AddScript(*proto, "MonoButtonTrue");
    engine::SceneObject& o = Instantiate(*proto);
    auto* b = o.script<MonoButtonTrue>();
    std::vector<int> order;
    b->action = [&] { order.push_back(1); };
    b->action2 = [&] { order.push_back(2); };
    b->Show(true);
    EXPECT_TRUE(o.button->click());
    // One frame into the press, the button is scaled down and neither action has run; both follow
    // in order once the scale is back at 1.
    Frame();
    EXPECT_FLOAT_EQ(o.localScale.x, MonoButtonTrue::kPressFactor);
    EXPECT_TRUE(order.empty());
    Seconds(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(o.localScale.x, 1);
}

TEST_F(ButtonWidgetsTest, NoSignalsButtonCallsLegatAtOnceAndLegat2AfterTheAnimation) {
    auto proto = WithLabel("Ok", "OK");
    AddScript(*proto, "MonoUIButtonNoSignals");
    engine::SceneObject& o = Instantiate(*proto);
    auto* b = o.script<MonoUIButtonNoSignals>();
    std::vector<int> order;
    b->legat = [&](ecs::Entity with, ecs::Entity another) {
        EXPECT_TRUE(with.isNone() && another.isNone());
        order.push_back(1);
    };
    b->legat2 = [&](ecs::Entity, ecs::Entity) { order.push_back(2); };
    EXPECT_TRUE(o.button->click());
    // Checked before a frame has run, so legat must be called inside click() itself, while legat2
    // waits for the animation.
    EXPECT_EQ(order, (std::vector<int>{1}));
    Seconds(0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    b->legat = nullptr;
    b->legat2 = nullptr;
    // The click itself still succeeds, because clearing the callbacks does not make the button
    // non-interactable.
    EXPECT_TRUE(o.button->click()); // an unbound button does nothing
    Seconds(0.1);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ButtonWidgetsTest, ButtonListIsOffUntilShownAndOffAgainWhenReEnabled) {
    auto root = Object("Banner");
    AddChild(*root, WithLabel("Close", "Close"));
    // The list names its buttons by child name, here the single child "Close".
    AddScript(*root, "MonoButton", {{"buttons", {"Close"}}});
    engine::SceneObject& o = Instantiate(*root);
    engine::SceneObject& close = *o.find("Close");
    EXPECT_FALSE(close.button->interactable);
    EXPECT_FALSE(close.image->enabled);
    o.script<MonoButton>()->Show(true);
    EXPECT_TRUE(close.button->interactable);
    EXPECT_TRUE(close.find("Label")->text->enabled);
    // Switching off and on is what a pooled banner goes through between showings; its buttons must
    // not accept taps until Show is called again.
    o.setActive(false);
    o.setActive(true);
    EXPECT_FALSE(close.button->interactable);
}

} // namespace
