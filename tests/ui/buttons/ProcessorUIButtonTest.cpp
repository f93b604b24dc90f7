/*
 * Drives the button processor without any pointer: tests call the widget's OnButton, or click and
 * press on the engine button, then run frames and look at what was delivered. Button builds an
 * entity whose legat logs name, time and entity into calls. A tap is only pending until the delay
 * has passed, so the tests act inside or after that window to check cancelling, releasing and
 * timing. The last test needs no scene and uses a world of its own.
 */
#include "ui/buttons/ProcessorUIButton.h"
#include "core/ProcessorTable.h"
#include "core/Tag.h"
#include "tests/ui/buttons/UiSceneFixture.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButton.h"
#include "ui/buttons/UtilsComponentUIButton.h"

#include <vector>

namespace {

// Button entities as templates make them: a bound object with an engine button and the widget.
class ProcessorUIButtonTest : public UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        processor = &GameWorld().addProcessor<ProcessorUIButton>(GameWorld());
    }
    // The entity is for asking the world, the widget for tapping. The widget pointer belongs to
    // the scene object and is valid only while that object lives.
    struct Made {
        ecs::Entity entity;
        MonoUIButton* widget;
    };
    Made Button(const std::string& name, bool chosenOne = false) {
        auto proto = Object(name);
        proto->button.emplace();
        proto->image.emplace();
        AddScript(*proto, "EntityActor");
        AddScript(*proto, "MonoUIButton", {{"chosenOne", chosenOne}});
        engine::SceneObject& o = Instantiate(*proto);
        ecs::Entity e = EntityObjects::EntityOf(o);
        auto& c = GameWorld().add<ComponentUIButtonObj>(e);
        c.legat = [this, name](ecs::Entity with, ecs::Entity another) {
            EXPECT_TRUE(another.isNone());
            calls.push_back({name, Now(), with});
        };
        // Fills the component's monoUIButton from the entity; the check below ties it to the very
        // widget on the scene object.
        UtilsComponent::SetCacheMonoUIButton(c, e);
        EXPECT_EQ(c.monoUIButton, o.script<MonoUIButton>());
        return {e, o.script<MonoUIButton>()};
    }
    struct Call {
        std::string name;
        double at;
        ecs::Entity with;
    };
    std::vector<Call> calls;
    ProcessorUIButton* processor = nullptr;
};

TEST_F(ProcessorUIButtonTest, EachTapReactsAfterTheDeliveryDelayWithTheButtonEntity) {
    Made b = Button("Shop");
    Frame();
    EXPECT_TRUE(GameWorld().hasTag(b.entity, Tag::UI_Button));
    // The time is read before the tap, so the measured wait also contains the frame that picks the
    // tap up.
    const double tap1 = Now();
    b.widget->OnButton();
    Frame();
    const double tap2 = Now();
    b.widget->OnButton();
    // With the frame between the taps this makes six frames, 0.1 s after the first tap, still
    // short of the delay.
    Frames(5);
    EXPECT_TRUE(calls.empty());
    Seconds(0.12);
    ASSERT_EQ(calls.size(), 2u);
    for (const Call& c : calls) EXPECT_EQ(c.with, b.entity);
    // Delivered in the first routine pass at least 0.12 s after the tap's pass.
    EXPECT_GE(calls[0].at - tap1, ProcessorUIButton::kDelay);
    // 0.12 s is 7.2 frames, so 8 whole frames must pass, and one more for the pick-up gives 0.150
    // s, just under the limit of 0.153 s.
    EXPECT_LT(calls[0].at - tap1, ProcessorUIButton::kDelay + 2.0 * kFrame);
    EXPECT_GE(calls[1].at - tap2, ProcessorUIButton::kDelay);
}

TEST_F(ProcessorUIButtonTest, AChosenOneCancelsOnlyTheLatestPendingTap) {
    Made first = Button("First");
    Made second = Button("Second");
    Made chosen = Button("Chosen", true);
    Frame();
    // The three taps are one frame apart, so First and Second are both still pending when Chosen
    // is tapped. Only Second, the newest, is dropped.
    first.widget->OnButton();
    Frame();
    second.widget->OnButton();
    Frame();
    chosen.widget->OnButton();
    Seconds(0.3);
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Chosen"}));
}

TEST_F(ProcessorUIButtonTest, AChosenOneAfterTheDeliveryCancelsNothing) {
    Made normal = Button("Normal");
    Made chosen = Button("Chosen", true);
    Frame();
    normal.widget->OnButton();
    // 12 frames, enough for the normal tap to be delivered before the chosen one is made.
    Seconds(0.2);
    chosen.widget->OnButton();
    Seconds(0.2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ProcessorUIButtonTest, ATapOnAButtonReleasedBeforeDeliveryDoesNothing) {
    Made b = Button("Gone");
    Made empty = Button("Empty");
    // The second way to have nothing to call: the entity lives on, but its legat is null.
    GameWorld().get<ComponentUIButtonObj>(empty.entity)->legat = nullptr;
    Frame();
    b.widget->OnButton();
    empty.widget->OnButton();
    Frame();
    // Released one frame after the tap, so the signal is already pending and the entity is gone
    // when its delay ends.
    GameWorld().release(b.entity);
    Seconds(0.3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ProcessorUIButtonTest, ThePressAnimationGrowsTheButtonFor70Milliseconds) {
    Made b = Button("Anim");
    engine::SceneObject& o = b.widget->object();
    o.localScale = {2, 2};
    // Set along with localScale, so the press grows the button from 2 and brings it back to 2, not
    // to 1.
    b.widget->startScale = {2, 2};
    b.widget->OnButton();
    Frame();
    EXPECT_FLOAT_EQ(o.localScale.x, 2 * MonoUIButton::kPressFactor);
    // Six frames, past the 70 ms of the animation.
    Seconds(0.1);
    EXPECT_FLOAT_EQ(o.localScale.x, 2);
}

TEST_F(ProcessorUIButtonTest, OnlyOnMouseDownButtonsSignalOnPressWithoutAnimation) {
    auto proto = Object("Down");
    proto->button.emplace();
    AddScript(*proto, "EntityActor");
    AddScript(*proto, "MonoUIButton", {{"onlyOnMouseDown", true}});
    engine::SceneObject& o = Instantiate(*proto);
    ecs::Entity e = EntityObjects::EntityOf(o);
    int n = 0;
    GameWorld().add<ComponentUIButtonObj>(e).legat = [&n](ecs::Entity, ecs::Entity) { ++n; };
    EXPECT_TRUE(o.button->click()); // the click handler does nothing on such a button
    // Longer than the delivery delay, so a signal raised by the click would have shown up in n.
    Seconds(0.2);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(o.button->press());
    Frame();
    EXPECT_FLOAT_EQ(o.localScale.x, 1);
    Seconds(0.2);
    EXPECT_EQ(n, 1);
}

TEST_F(ProcessorUIButtonTest, ShowButtonActsOnlyOnAChangeOfInteractable) {
    auto proto = Object("Show");
    proto->button.emplace();
    proto->image.emplace();
    AddScript(*proto, "MonoUIButton", {{"textButton", "Label"}});
    auto label = Object("Label");
    label->text.emplace();
    AddChild(*proto, std::move(label));
    engine::SceneObject& o = Instantiate(*proto);
    auto* w = o.script<MonoUIButton>();
    o.image->enabled = false; // switched off by other means
    // The button is interactable already, so this call changes nothing and the image stays off.
    w->ShowButton(true);
    EXPECT_FALSE(o.image->enabled);
    w->ShowButton(false);
    EXPECT_FALSE(o.button->interactable);
    EXPECT_FALSE(o.find("Label")->text->enabled);
    // A real change this time, which also brings back the image that was switched off by other
    // means.
    w->ShowButton(true);
    EXPECT_TRUE(o.image->enabled);
    EXPECT_TRUE(o.button->interactable);
    EXPECT_TRUE(o.find("Label")->text->enabled);
}

TEST(ProcessorUIButtonRegistration, FillsRowThreeOfTheProcessorTable) {
    ecs::World world;
    // Must come before Register, which then builds the processor in the given world and returns
    // true.
    RegisterUIButtonProcessor();
    EXPECT_TRUE(ProcessorTable::Register(world, ProcessorRow::ProcessorUIButton));
    EXPECT_EQ(world.processorCount(), 1u);
}

} // namespace
