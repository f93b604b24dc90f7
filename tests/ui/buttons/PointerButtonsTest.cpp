/*
 * Feeds touches into a PointerInput over the test scene, runs frames and checks which buttons
 * called back and when. SetUp makes the output as large as the reference view, so world units
 * divide straight into view fractions. Prototypes become live buttons through Instantiate, and
 * Touch spends one frame on a phase. Entity buttons append to the shared calls list, while the
 * lock timer test counts in a local variable.
 */
#include "core/input/PointerInput.h"
#include "core/input/ScreenView.h"
#include "tests/ui/buttons/UiSceneFixture.h"
#include "ui/buttons/ComponentUIButtonObj.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/ProcessorUIButton.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Screen buttons as a finger reaches them: touches through the game's one pointer input, in
// world units of the reference view (720 × 1280).
namespace {

using present::TouchPhase;

class PointerButtonsTest : public UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        ScreenView::SetMainCamera(0);
        ScreenView::SetOutputSize(720, 1280);
        // Has to follow the base SetUp, which clears the world.
        GameWorld().addProcessor<ProcessorUIButton>(GameWorld());
    }
    static std::unique_ptr<engine::SceneObject> Widget(const std::string& name, engine::Vec2 at) {
        auto o = Object(name);
        o->localPosition = at;
        o->button.emplace();
        o->image.emplace();
        o->image->size = {100, 100};
        return o;
    }
    // A button entity's widget, as templates make them; its routine records the time of each call.
    engine::SceneObject& EntityButton(const std::string& name, engine::Vec2 at, nlohmann::json fields = {}) {
        auto proto = Widget(name, at);
        AddScript(*proto, "EntityActor");
        // The default argument `{}` makes a JSON null, not an object, so it is swapped for an
        // empty object.
        AddScript(*proto, "MonoUIButton", fields.is_null() ? nlohmann::json::object() : fields);
        engine::SceneObject& o = Instantiate(*proto);
        // The routine goes on the live entity, not on the prototype. It captures the fixture, so
        // it must not run once the test is over.
        GameWorld().add<ComponentUIButtonObj>(EntityObjects::EntityOf(o)).legat = [this, name](ecs::Entity,
                                                                                               ecs::Entity) {
            calls.push_back({name, Now()});
        };
        return o;
    }
    void Touch(TouchPhase phase, engine::Vec2 world) {
        // The pointer takes fractions of the view: kShop at (200, 300) is fed as about (0.278,
        // 0.234).
        pointer.FeedAtView(phase, world.x / 720, world.y / 1280);
        Frame();
        pointer.Clear();
    }
    // A finger down at `from`, held a few frames, lifted at `to`.
    void Tap(engine::Vec2 from, engine::Vec2 to) {
        Touch(TouchPhase::Began, from);
        Touch(TouchPhase::Stationary, from);
        Touch(TouchPhase::Ended, to);
    }
    void Tap(engine::Vec2 at) { Tap(at, at); }

    struct Call {
        std::string name;
        double at;
    };
    std::vector<Call> calls;
    PointerInput pointer{scene};
};

constexpr engine::Vec2 kShop{200, 300}, kBack{500, 300}, kEmpty{360, 900};

TEST_F(PointerButtonsTest, ATapReactsTheDeliveryDelayAfterItsReleaseAndOnlyOnTheButtonItBeganOn) {
    EntityButton("Shop", kShop);
    Frame();
    Tap(kShop);
    const double released = Now();
    EXPECT_TRUE(calls.empty());
    Seconds(0.2);
    ASSERT_EQ(calls.size(), 1u);
    // The two frames of slack are there because a routine can only run on a frame, not at the
    // exact end of the delay.
    EXPECT_NEAR(calls[0].at - released, ProcessorUIButton::kDelay, 2 * kFrame);

    Tap(kShop, kEmpty); // slid off before lifting
    Tap(kEmpty, kShop); // began elsewhere
    Seconds(0.3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PointerButtonsTest, AChosenOneTapCancelsTheReactionStillPendingAndTwoQuickTapsReactTwice) {
    EntityButton("Shop", kShop);
    EntityButton("Back", kBack, {{"chosenOne", true}});
    Frame();
    // A tap takes three frames, so the two releases are 50 ms apart: the second comes while the
    // first reaction is still pending and must not replace it.
    Tap(kShop);
    Tap(kShop);
    Seconds(0.3);
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    Tap(kShop);
    Tap(kBack); // within the delay of the first
    Seconds(0.3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "Back");
}

TEST_F(PointerButtonsTest, AnOnlyOnMouseDownButtonSignalsAsTheTouchBegins) {
    EntityButton("Down", kShop, {{"onlyOnMouseDown", true}});
    Frame();
    Touch(TouchPhase::Began, kShop);
    // 15 frames are 0.25 s, well past the delivery delay, with the finger still held.
    for (int i = 0; i < 15; ++i) Touch(TouchPhase::Stationary, kShop);
    EXPECT_EQ(calls.size(), 1u); // delivered while the finger is still down
    Touch(TouchPhase::Ended, kShop);
    Seconds(0.3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PointerButtonsTest, ALockTimerButtonTakesNoTapUntilItsCountdownEnds) {
    auto proto = Widget("Claim", kShop);
    AddScript(*proto, "MonoUIButtonNoSignals");
    AddScript(*proto, "MonoButtonLockTimer", {{"timer", 1}});
    engine::SceneObject& o = Instantiate(*proto);
    int taps = 0;
    o.script<MonoUIButtonNoSignals>()->legat = [&taps](ecs::Entity, ecs::Entity) { ++taps; };
    // The first tap ends about 0.53 s in, inside the 1 s countdown.
    Seconds(0.5);
    Tap(kShop);
    EXPECT_EQ(taps, 0);
    Seconds(0.6); // 1.03 s have passed
    Tap(kShop);
    // Counted right after the release frame: this widget calls its own legat with no delivery
    // delay to wait for.
    EXPECT_EQ(taps, 1);
}

} // namespace
