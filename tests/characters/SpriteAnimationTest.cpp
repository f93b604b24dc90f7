/*
 * Checks sprite animation from the sequence tables up to the sprite name that ends on a scene
 * object. The animation tests start a sequence with draw::animation, advance the processor by hand
 * with Step, and read back the animator's state and the widget's sprite. A step of 0.3 s is one
 * frame at speed 1, so step counts translate directly into frames. Starting shows the first sprite
 * at once and the first tick shows it again, which leaves the animator's frame one ahead of the
 * sprite while it plays.
 */
#include "AnimationFixture.h"

#include "characters/animation/draw.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(SequencesTest, LookupByKeyFallsBackToTheFirstAndSurvivesGrowth) {
    sequences set;
    // An empty set has no first sequence to fall back to, so the lookup gives one without sprites.
    EXPECT_TRUE(set.Get(3).sprites.empty());
    // Keys run from 10 to 50, so 40 finds the fourth sequence, while 7 matches none and gets the
    // first.
    for (int key = 1; key <= 5; ++key) set.Add(key * 10, sequence{{"s" + std::to_string(key)}, key});
    EXPECT_EQ(set.length, 5);
    EXPECT_EQ(set.Get(40).sprites[0], "s4");
    EXPECT_EQ(set.Get(40).animation_next, 4);
    EXPECT_EQ(set.Get(7).sprites[0], "s1");
}

TEST(CollectAnimTest, SetupRegistersTheCursorAndSmokeFramesByArtName) {
    collectAnim::setup();
    collectAnim::setup(); // again: rebuilt, not appended
    const sequences& set = collectAnim::animations_pawn_shovel;
    EXPECT_EQ(set.length, 3);
    EXPECT_EQ(set.Get(1).sprites, (std::vector<std::string>{"cursor_idle_01", "cursor_idle_02"}));
    EXPECT_EQ(set.Get(4).sprites.size(), 5u);
    EXPECT_EQ(set.Get(4).sprites.back(), "white_smoke_05");
    EXPECT_EQ(set.Get(5).sprites.front(), "yellow_smoke_01");
    EXPECT_EQ(collectAnim::SpriteResource("Content/Sprites/cursor_idle_01"), "cursor_idle_01");
}

class SpriteAnimationTest : public AnimationFixture {
protected:
    // The times at which the animator moved on, stepping in 0.01 s frames for `seconds`.
    std::vector<double> TickTimes(ecs::Entity e, double seconds) {
        // A tick is seen as a change of the frame index, so this needs a sequence of at least two
        // frames. Times are multiples of 0.01 s, the step length.
        std::vector<double> times;
        int frame = Animator(e).frame;
        const int frames = int(std::lround(seconds / 0.01));
        for (int i = 1; i <= frames; ++i) {
            Step(0.01f);
            if (Animator(e).frame != frame) times.push_back(i * 0.01);
            frame = Animator(e).frame;
        }
        return times;
    }
};

TEST_F(SpriteAnimationTest, FrameTimeIsPointThreeSecondsTimesTheSpeed) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        ecs::Entity e = Animated(Widget(true, false));
        draw::animation(e, 1, draw::kLoopForever, speed, 0);
        std::vector<double> times = TickTimes(e, 3.05);
        const double period = 0.3 * speed;
        // The window of 3.05 s holds 10 periods of 0.3 s or 5 of 0.6 s; the spare 0.05 s keeps the
        // last tick inside it. The tolerance below allows one step of delay plus rounding.
        ASSERT_EQ(times.size(), size_t(3.05 / period));
        for (size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(times[k], (k + 1) * period, 0.0101);
        // The entity goes before the next speed is tried, so one animator runs at a time.
        w.release(e);
        w.structuralPass();
    }
}

TEST_F(SpriteAnimationTest, LoopingCursorAlternatesItsTwoIdleFrames) {
    engine::SceneObject& widget = Widget(true, false);
    ecs::Entity e = Animated(widget, AnimatorGuidePawn::shared());
    draw::animation(e, 1, draw::kLoopForever, 1, 0);
    EXPECT_EQ(widget.sprite->sprite, "cursor_idle_01");
    Step(0.3f); // shows frame 0 again: it was only started there
    std::vector<std::string> shown;
    for (int i = 0; i < 400; ++i) {
        Step(0.3f);
        shown.push_back(widget.sprite->sprite);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        ASSERT_EQ(shown[i], i % 2 == 0 ? "cursor_idle_02" : "cursor_idle_01") << i;
    EXPECT_TRUE(Animator(e).overriding);
    EXPECT_EQ(Animator(e).animNext, 1);
}

TEST_F(SpriteAnimationTest, StartingTheSequenceThatPlaysKeepsItsFrameAndTotal) {
    ecs::Entity e = Animated(Widget(true, false));
    // Two plays of five frames last 3.0 s; starting at frame 1 skips 0.3 s of that, which leaves
    // 2.7 s.
    const float total = draw::animation(e, 4, 2, 1, 1);
    EXPECT_FLOAT_EQ(total, 2 * 5 * 0.3f - 1 * 0.3f);
    for (int i = 0; i < 3; ++i) Step(0.3f);
    EXPECT_EQ(Animator(e).frame, 4);
    // Asking again for sequence 4 takes over the new play count, 7, but ignores the new speed and
    // start frame and answers the first call's total.
    EXPECT_FLOAT_EQ(draw::animation(e, 4, 7, 2, 0), total);
    EXPECT_EQ(Animator(e).frame, 4);
    EXPECT_EQ(Animator(e).animPlayCount, 7);
    EXPECT_FLOAT_EQ(Animator(e).anim_speedMulti, 1);
}

TEST_F(SpriteAnimationTest, ImageOnlyRendererAnimatesThroughTheImage) {
    engine::SceneObject& widget = Widget(false, true);
    ecs::Entity e = Animated(widget);
    // Start frames count from 0, so 2 shows the third sprite.
    draw::animation(e, 5, draw::kLoopForever, 1, 2);
    EXPECT_EQ(widget.image->sprite, "yellow_smoke_03");
    Step(0.3f);
    Step(0.3f);
    EXPECT_EQ(widget.image->sprite, "yellow_smoke_04");
}

TEST_F(SpriteAnimationTest, PlayedOutSequenceGoesOnWithItsNextOrFallsBackToTheGuide) {
    // Smoke played once with the pawn guide falls back to the cursor's sequence 1.
    engine::SceneObject& widget = Widget(true, false);
    ecs::Entity e = Animated(widget, AnimatorGuidePawn::shared());
    draw::animation(e, 4, 1, 1, 0);
    for (int i = 0; i < 6; ++i) Step(0.3f); // frames 0 … 4, then the end of the play
    EXPECT_FALSE(Animator(e).overriding);
    Step(0.3f);
    EXPECT_EQ(Animator(e).animNext, 1);
    EXPECT_EQ(widget.sprite->sprite, "cursor_idle_02");

    // A sequence with a follower switches to it when its count runs out.
    sequences chained;
    // The animator keeps a pointer to this set, so the set has to outlive the steps below.
    chained.Add(1, sequence{{"a0", "a1"}, 2});
    chained.Add(2, sequence{{"b0"}, 0});
    // Both entities now draw on the same widget, so the checks for this one read its animator and
    // not the sprite.
    ecs::Entity c = Animated(widget);
    Animator(c).map = &chained;
    draw::animation(c, 1, 1, 1, 0);
    // Two steps show a0 and a1, and the third ends the single play and moves on to sequence 2.
    for (int i = 0; i < 3; ++i) Step(0.3f);
    EXPECT_EQ(Animator(c).animNext, 2);
    EXPECT_TRUE(Animator(c).overriding);
}

TEST_F(SpriteAnimationTest, PauseHoldsTheFrameAndResetEndsTheOverride) {
    engine::SceneObject& widget = Widget(true, false);
    ecs::Entity e = Animated(widget);
    draw::animation(e, 4, draw::kLoopForever, 1, 3);
    Animator(e).pause = true;
    for (int i = 0; i < 5; ++i) Step(0.3f);
    // Five steps would have moved the frame on from 3 if the pause did not hold it.
    EXPECT_EQ(Animator(e).frame, 3);
    EXPECT_EQ(widget.sprite->sprite, "white_smoke_04");

    draw::animationReset(e);
    EXPECT_FALSE(Animator(e).overriding);
    EXPECT_EQ(Animator(e).frame, 0);
    EXPECT_EQ(Animator(e).animPlayCount, 1);
}

TEST_F(SpriteAnimationTest, RandomStartFrameLiesInTheSequence) {
    ecs::Entity e = Animated(Widget(true, false));
    for (int i = 0; i < 50; ++i) {
        // Without this the second call would find sequence 4 already playing and keep its frame,
        // so just one random start would be tested.
        Animator(e).animNext = 0;
        draw::animation(e, 4, 1, 1, -1);
        ASSERT_GE(Animator(e).frame, 0);
        ASSERT_LT(Animator(e).frame, 5);
    }
}

TEST_F(SpriteAnimationTest, DestroyedRendererObjectIsSkipped) {
    engine::SceneObject& widget = Widget(true, false);
    ecs::Entity e = Animated(widget);
    draw::animation(e, 4, draw::kLoopForever, 1, 0);
    // The renderer holds the object's id, not a pointer, so the animator can outlive the widget.
    // Its frame still advances, from 0 to 2 in two steps, with nothing left to draw on.
    scene.destroy(widget);
    Step(0.3f);
    Step(0.3f);
    EXPECT_EQ(Animator(e).frame, 2);
}

} // namespace
