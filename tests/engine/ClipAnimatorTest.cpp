/*
 * Plays hand-made clips on an object with one child and checks the pose they leave behind. A test
 * starts a clip with play, moves time with advance, then reads position, alpha and sprite back
 * from the objects. The clips share one set of tracks and differ in name, length, looping and pose
 * rate, so each expected value follows from the fraction of the clip that has passed.
 */
#include "platform/engine/ClipAnimator.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Over its length the clip moves x from 0 to 100, fades Label from 1 to 0 and changes Label's
// sprite halfway. The move track has no path and so acts on the animated object itself.
std::shared_ptr<AnimationClip> clip(const std::string& name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    // play also accepts a hash, so this must come from the same name.
    c->hash = clipHash(name);
    c->length = length;
    c->loop = loop;
    ClipTrack move;
    move.property = ClipTrack::Property::Position;
    move.keys = {{0, {0, 0}, {}}, {length, {100, 0}, {}}};
    ClipTrack fade;
    fade.path = "Label";
    fade.property = ClipTrack::Property::Alpha;
    fade.keys = {{0, {1}, {}}, {length, {0}, {}}};
    ClipTrack frames;
    frames.path = "Label";
    frames.property = ClipTrack::Property::Sprite;
    // Sprite names cannot be blended: each holds until the next key is reached.
    frames.keys = {{0, {}, "frame0"}, {length / 2, {}, "frame1"}};
    c->tracks = {move, fade, frames};
    return c;
}

struct ClipAnimatorTest : ::testing::Test {
    ClipAnimatorTest() {
        SceneObject& label = owner.addChild(std::make_unique<SceneObject>("Label"));
        // The alpha and sprite tracks write to this renderer, so Label needs one.
        label.sprite = SpriteRenderer{};
        owner.animator = ClipAnimator{};
        owner.animator->clips = {clip("animtion0", 1, false), clip("spin", 2, true)};
    }
    SceneObject owner{"Building"};
    ClipAnimator& animator() { return *owner.animator; }
    SceneObject& label() { return *owner.find("Label"); }
};

TEST_F(ClipAnimatorTest, PlaysByNameOrHashFromAFractionAndStopsAtTheEnd) {
    EXPECT_FALSE(animator().play("missing"));
    // 0.5 is a fraction of the length, not seconds. With 0.1 s more of this 1 s clip the fraction
    // is 0.6: x 60, alpha 0.4 and the second sprite.
    EXPECT_TRUE(animator().play(clipHash("animtion0"), 0.5f));
    animator().advance(owner, 0.1f);
    EXPECT_NEAR(owner.localPosition.x, 60, 1e-3);
    EXPECT_NEAR(label().sprite->color.a, 0.4f, 1e-3);
    EXPECT_EQ(label().sprite->sprite, "frame1");
    const AnimatorState state = animator().currentState();
    EXPECT_EQ(state.hash, clipHash("animtion0"));
    EXPECT_NEAR(state.normalizedTime, 0.6f, 1e-4);

    // Far past the end, a clip that does not loop stops and keeps its last pose, with the time
    // held at 1.
    animator().advance(owner, 5);
    EXPECT_FALSE(animator().isPlaying());
    EXPECT_NEAR(owner.localPosition.x, 100, 1e-3);
    EXPECT_NEAR(animator().currentState().normalizedTime, 1, 1e-4);
}

TEST_F(ClipAnimatorTest, RewindAndSetToEndApplyTheirPoseAtOnce) {
    animator().play("animtion0");
    // The pose changes without an advance, and the clip still counts as playing, unlike one that
    // ran out.
    animator().setToEnd(owner);
    EXPECT_NEAR(owner.localPosition.x, 100, 1e-3);
    EXPECT_TRUE(animator().isPlaying());
    animator().rewind(owner);
    EXPECT_NEAR(owner.localPosition.x, 0, 1e-3);
    EXPECT_EQ(label().sprite->sprite, "frame0");
}

TEST_F(ClipAnimatorTest, LoopingClipsWrapAndDisabledAnimatorsHold) {
    animator().play("spin");
    // 2.5 s wraps to 0.5 s of the 2 s clip, a quarter of the way.
    animator().advance(owner, 2.5f);
    EXPECT_TRUE(animator().isPlaying());
    EXPECT_NEAR(owner.localPosition.x, 25, 1e-3);
    animator().enabled = false;
    // Had time gone on, x would now be 50.
    animator().advance(owner, 0.5f);
    EXPECT_NEAR(owner.localPosition.x, 25, 1e-3);
}

TEST(ClipHash, IsStableAndDistinguishesNames) {
    EXPECT_EQ(clipHash("animModelCoin_pulsation"), clipHash("animModelCoin_pulsation"));
    EXPECT_NE(clipHash("animModelCoin_pulsation"), clipHash("animModelCoin_rotation"));
    // The value is above the int32_t maximum, so the cast wraps it to -2128831035.
    EXPECT_EQ(clipHash(""), static_cast<int32_t>(2166136261u));
}

} // namespace

TEST_F(ClipAnimatorTest, ALowPoseRateHoldsEachPoseUntilItsStep) {
    auto stepped = clip("stepped", 2, true);
    stepped->fps = 4; // a pose every 0.25 s
    animator().clips.push_back(stepped);
    animator().play("stepped");
    animator().advance(owner, 0.1f);
    EXPECT_NEAR(owner.localPosition.x, 0, 1e-3);
    animator().advance(owner, 0.1f);
    EXPECT_NEAR(owner.localPosition.x, 0, 1e-3);
    // Elapsed time has to add up unrounded, with only the pose snapped down to a step; rounding
    // each 0.1 s advance would never reach 0.25 s. The pose is 0.25 / 2 of the way, x 12.5.
    animator().advance(owner, 0.1f); // 0.3 s: the second pose, that of 0.25 s
    EXPECT_NEAR(owner.localPosition.x, 12.5f, 1e-3);
    animator().advance(owner, 2); // 2.3 s: looped round to 0.25 s again
    EXPECT_NEAR(owner.localPosition.x, 12.5f, 1e-3);
}
