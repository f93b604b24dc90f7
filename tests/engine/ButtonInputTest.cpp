/*
 * Feeds touches to a ButtonInput over two overlapping buttons and checks which one each press and
 * release clicks. Feeds go through one view, computed once in the fixture's constructor, and
 * return the clicked button or null. The onClick handlers append names to clicks as well, so a
 * test can check the returned object and the handlers that ran, in order.
 */
#include "tests/engine/EngineFixtures.h"

#include "platform/engine/ButtonInput.h"
#include "platform/engine/DrawListBuilder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using present::TouchPhase;

namespace {

// The screen is as many pixels wide as the view is in units, so touch x equals world x. Back spans
// x 160 to 560 and Front 310 to 410: a touch at 360 hits both, one at 250 only Back.
struct ButtonInputTest : ::testing::Test {
    ButtonInputTest() {
        SceneObject cam("Camera");
        cam.localPosition = {360, 640};
        cam.camera = Camera{};
        view = cameraView(scene.instantiate(cam), 720, 1280);
        back = &button("Back", 0, {360, 640}, {400, 400});
        front = &button("Front", 1, {360, 640}, {100, 100});
    }
    SceneObject& button(const std::string& name, int order, Vec2 at, Vec2 size) {
        SceneObject proto(name);
        proto.localPosition = at;
        proto.image = ScreenImage{};
        proto.image->size = size;
        proto.image->sorting.order = order;
        proto.button = Button{};
        SceneObject& b = scene.instantiate(proto);
        // Set on the scene's object, not on proto. The name is captured by value because the
        // handler outlives the parameter.
        b.button->onClick = [this, name] { clicks.push_back(name); };
        return b;
    }
    SceneObject* touch(TouchPhase phase, float x, float y) { return input.feed(scene, view, {phase, x, y}); }

    ScriptTypes types;
    // Members are built in declaration order, so types must stay above scene, which uses it.
    Scene scene{types, SortingLayers{}};
    CameraView view;
    ButtonInput input;
    SceneObject* back = nullptr;
    SceneObject* front = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ButtonInputTest, APressAndReleaseOnTheSameButtonClicksTheTopmostOne) {
    touch(TouchPhase::Began, 360, 640);
    // The finger moved by 2 and 1 pixels but is still on Front, whose order 1 puts it above Back's
    // 0.
    EXPECT_EQ(touch(TouchPhase::Ended, 362, 641), front);
    touch(TouchPhase::Began, 250, 640); // outside the front button, inside the back one
    touch(TouchPhase::Moved, 255, 640);
    EXPECT_EQ(touch(TouchPhase::Ended, 255, 640), back);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(ButtonInputTest, SlidingOffNonInteractableAndHiddenButtonsDoNotClick) {
    touch(TouchPhase::Began, 360, 640);
    EXPECT_EQ(touch(TouchPhase::Ended, 250, 640), nullptr); // ended on another button
    front->button->interactable = false;
    touch(TouchPhase::Began, 360, 640); // falls through to the button behind
    EXPECT_EQ(touch(TouchPhase::Ended, 360, 640), back);
    back->setActive(false);
    touch(TouchPhase::Began, 250, 640);
    EXPECT_EQ(touch(TouchPhase::Ended, 250, 640), nullptr);
    EXPECT_FALSE(isShown(*back));
    // Front cannot be pressed but still counts as shown; being inactive or fully transparent is
    // what hides a button.
    EXPECT_TRUE(isShown(*front));
    front->image->color.a = 0;
    EXPECT_FALSE(isShown(*front));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
}

// A button switched off (something passes over it) lets touches through to what is behind it
// and keeps its own state; switched on again it clicks as before.
TEST_F(ButtonInputTest, ASwitchedOffButtonIsPassedOverUntilSwitchedOn) {
    front->button->enabled = false;
    touch(TouchPhase::Began, 360, 640);
    EXPECT_EQ(touch(TouchPhase::Ended, 360, 640), back);
    // A direct click() is refused too, so enabled guards the button itself and not just the search
    // under the finger.
    EXPECT_FALSE(front->button->click());
    EXPECT_TRUE(front->button->interactable);
    front->button->enabled = true;
    touch(TouchPhase::Began, 360, 640);
    EXPECT_EQ(touch(TouchPhase::Ended, 360, 640), front);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back", "Front"}));
}

} // namespace
