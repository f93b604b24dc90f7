/*
 * Feeds made-up SDL events to an EventMapper, a frame at a time, and checks the single touch and
 * the pause, resume, focus, quit and key results that come out. Small builders fill in the events,
 * and the fixture hands over a batch and then closes the frame. The mapper keeps its state between
 * frames, so within a test each step depends on the ones before it. Mouse places go in as window
 * points and finger places as fractions of the window, and both are expected back in pixels.
 */
#include "platform/present/EventMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace present {
namespace {

SDL_Event mouseButton(uint32_t type, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint32_t which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(uint32_t type, int64_t id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event window(uint8_t event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class EventMapperTest : public ::testing::Test {
protected:
    // A window of 540 x 960 points drawn at twice the pixels.
    void SetUp() override { mapper.setSizes(1080, 1920, 540, 960); }

    // Closes exactly one frame even for an empty list, which is how the tests see what a held or
    // finished touch gives next. Only the touch is returned; flags and keys are left in last.
    Touch frame(std::initializer_list<SDL_Event> events) {
        for (const auto& e : events) mapper.handle(e);
        last = mapper.frame();
        return last.touch;
    }

    EventMapper mapper;
    FrameEvents last;
};

TEST_F(EventMapperTest, MouseHeldIsATouchInPixels) {
    Touch t = frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(t.x, 20);
    EXPECT_FLOAT_EQ(t.y, 40);
    EXPECT_EQ(frame({}).phase, TouchPhase::Stationary);
    // Of two motions in one frame the last one counts: 16 points × 2 = 32 pixels.
    t = frame({mouseMotion(15, 25), mouseMotion(16, 26)});
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(t.x, 32);
    EXPECT_EQ(frame({mouseMotion(16, 26)}).phase, TouchPhase::Stationary);
    t = frame({mouseButton(SDL_MOUSEBUTTONUP, 17, 27)});
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(t.y, 54);
    EXPECT_EQ(frame({mouseMotion(30, 30)}).phase, TouchPhase::None);
}

// A frame reports one phase, so the release is held over and comes out as Ended in the next frame.
TEST_F(EventMapperTest, TapWithinOneFrameIsNotLost) {
    EXPECT_EQ(frame({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), mouseButton(SDL_MOUSEBUTTONUP, 1, 1)}).phase,
              TouchPhase::Began);
    EXPECT_EQ(frame({}).phase, TouchPhase::Ended);
    EXPECT_EQ(frame({}).phase, TouchPhase::None);
}

TEST_F(EventMapperTest, OnlyTheFirstTouchCounts) {
    Touch t = frame({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // Fractions scale by the pixel size: 0.5 × 1080 = 540 and 0.25 × 1920 = 480.
    EXPECT_FLOAT_EQ(t.x, 540);
    EXPECT_FLOAT_EQ(t.y, 480);
    // A second finger, and the mouse, change nothing while the first is down.
    EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
                     mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5)})
                  .phase,
              TouchPhase::Stationary);
    EXPECT_EQ(frame({finger(SDL_FINGERUP, 8, 0.2f, 0.2f)}).phase, TouchPhase::Stationary);
    EXPECT_EQ(frame({finger(SDL_FINGERUP, 7, 0.5f, 0.25f)}).phase, TouchPhase::Ended);
}

TEST_F(EventMapperTest, MouseEventsMadeFromTouchesAreNotCountedTwice) {
    frame({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    frame({finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    // The finger is already up, so it is the SDL_TOUCH_MOUSEID mark, not a touch in progress, that
    // makes the mapper pass over this press.
    EXPECT_EQ(frame({mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}).phase,
              TouchPhase::None);
    EXPECT_EQ(frame({mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_RIGHT)}).phase, TouchPhase::None);
}

TEST_F(EventMapperTest, PauseResumeAndClose) {
    frame({window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(last.focus);
    EXPECT_FALSE(last.resume);

    // Minimising also takes the focus: one pause; a held touch is cancelled.
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1)});
    Touch t = frame({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(last.pause);
    EXPECT_EQ(t.phase, TouchPhase::Cancelled);
    // Already paused, so losing the focus again gives no second pause, and the cancelled touch is
    // not reported again.
    EXPECT_EQ(frame({window(SDL_WINDOWEVENT_FOCUS_LOST)}).phase, TouchPhase::None);
    EXPECT_FALSE(last.pause);

    frame({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(last.resume);
    EXPECT_TRUE(last.focus);
    EXPECT_FALSE(last.pause);

    frame({window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(last.pause);
    EXPECT_TRUE(last.quit);
}

TEST_F(EventMapperTest, HiddenTabPausesAndItsReturnResumes) {
    // The window is shown at start, when nothing was paused: no resume, no focus.
    frame({window(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_FALSE(last.resume);
    EXPECT_FALSE(last.focus);

    // A tab put away loses the focus too, or not, depending on the browser: one pause either way.
    frame({window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(last.pause);
    // After a hide, being shown is enough to bring both resume and focus, unlike the same event at
    // start.
    frame({window(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_TRUE(last.resume);
    EXPECT_TRUE(last.focus);
    EXPECT_FALSE(last.pause);
}

TEST_F(EventMapperTest, QuitWhilePausedDoesNotPauseTwice) {
    frame({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    frame({quit});
    // The pause came out in the frame before; closing an active window, as in PauseResumeAndClose,
    // gives pause and quit together.
    EXPECT_FALSE(last.pause);
    EXPECT_TRUE(last.quit);
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST_F(EventMapperTest, LetterAndDigitKeysArriveOnceInOrder) {
    // The repeat of m is dropped and Escape adds nothing, which leaves m7; the next frame starts
    // with no keys.
    frame({keyDown(SDLK_m), keyDown(SDLK_m, true), keyDown(SDLK_ESCAPE), keyDown(SDLK_7)});
    EXPECT_EQ(last.keys, "m7");
    frame({});
    EXPECT_EQ(last.keys, "");
}

} // namespace
} // namespace present
