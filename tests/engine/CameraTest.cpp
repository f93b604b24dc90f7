/*
 * Checks how a camera fits a view of fixed shape onto a screen of another shape and converts
 * points between screen, view and world. The bars take up what the view leaves over, and the
 * conversions have to allow for them. Screen y runs down in pixels; view coordinates run from 0 to
 * 1 and, like world y, upwards.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/InputState.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(FitViewport, BarsGoAboveAndBelowOnNarrowScreensAndBesideOnWideOnes) {
    struct Case {
        int w, h;
        ViewRect expected;
    };
    // Share of the height used on a tall screen: 900 pixels of width need 1600 of the 1950 in
    // height, 0.8205.
    const float band = (9.0f / 19.5f) / (9.0f / 16.0f); // about 0.82
    // Share of the width used on a wide screen: 2048 pixels of height need 1152 of 1536 in width,
    // 0.75.
    const float tablet = 1 / ((3.0f / 4.0f) / (9.0f / 16.0f));
    // The last case, a screen without width, must give the full rectangle and not the outcome of a
    // division by zero.
    const std::vector<Case> cases = {
        {720, 1280, {0, 0, 1, 1}},
        {1080, 1920, {0, 0, 1, 1}},
        {900, 1950, {0, (1 - band) / 2, 1, band}},
        {1536, 2048, {(1 - tablet) / 2, 0, tablet, 1}},
        {0, 1280, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const ViewRect r = fitViewport(9, 16, c.w, c.h);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.w, c.expected.w, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(r.h, c.expected.h, 1e-5) << c.w << "x" << c.h;
    }
    EXPECT_NEAR(band, 0.8205f, 1e-3);
}

TEST(CameraView, ConvertsBetweenScreenViewAndWorldThroughTheBars) {
    SceneObject camera("CameraMain");
    camera.localPosition = {360, 640};
    camera.camera = Camera{};
    const CameraView view = cameraView(camera, 900, 1950);

    const Vec2 centre = view.viewToWorld({0.5f, 0.5f});
    EXPECT_NEAR(centre.x, 360, 1e-3);
    EXPECT_NEAR(centre.y, 640, 1e-3);
    const Vec2 corner = view.viewToWorld({0, 0});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);

    // The top of the view sits below the upper bar, not at the screen's top edge.
    const Vec2 top = view.viewToScreen({0.5f, 1});
    EXPECT_NEAR(top.x, 450, 1e-2);
    // The upper bar is (1950 - 1600) / 2 = 175 pixels high.
    EXPECT_NEAR(top.y, 1950 * (1 - 0.8205f) / 2, 1);
    const Vec2 world = view.screenToWorld(top);
    EXPECT_NEAR(world.y, 1280, 0.5f);
    EXPECT_NEAR(view.pixelsPerUnit(), 900.0f / 720.0f, 1e-3);

    for (Vec2 p : {Vec2{0, 0}, Vec2{123, 456}, Vec2{720, 1280}}) {
        const Vec2 back = view.screenToWorld(view.worldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }

    InputState input;
    // The middle of the 900 by 1950 screen, which must land on the camera's position.
    input.setTouch({present::TouchPhase::Began, 450, 975});
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_NEAR(input.worldPoint(view).x, 360, 1e-2);
    EXPECT_NEAR(input.viewPoint(view).y, 0.5f, 1e-4);
}

} // namespace
