/*
 * Checks which sounds the table holds and how a MonoSound widget plays them, by reading the list
 * of started voices that the fixture's sink keeps. A test builds a speaker object, triggers it by
 * showing it or by a call, then compares clip, volume and pitch and steps time to see when it
 * stops. The rising pitch of a coin series is tested on its own, with times passed in by hand.
 */
#include "ui/sound/MonoSound.h"
#include "tests/ui/buttons/UiSceneFixture.h"
#include "ui/sound/DataSounds.h"
#include "ui/sound/PitchSeries.h"

namespace {

class MonoSoundTest : public UiSceneFixture {
protected:
    engine::SceneObject& Sounding(int nameClip, bool autoPlay) {
        auto proto = Object("Speaker");
        // Playing reads the audio component without a null check, so the speaker is given one
        // before it is instantiated.
        proto->audio.emplace();
        AddScript(*proto, "MonoSound", {{"nameClip", nameClip}, {"autoPlay", autoPlay}});
        return Instantiate(*proto);
    }
    bool Playing(engine::SceneObject& o) { return o.audio->isPlaying(); }
};

TEST_F(MonoSoundTest, TableHoldsTheTenSoundsAndNotTheSilentNames) {
    EXPECT_EQ(DataSounds::soundsDict().size(), 10u);
    EXPECT_EQ(DataSounds::Find(NameClip::none), nullptr);
    EXPECT_EQ(DataSounds::Find(NameClip::sound_back), nullptr);
    const Sound* shot = DataSounds::Find(NameClip::sound_BuildingShotBoss);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->clip, "sound_BuildingShotBoss");
    EXPECT_FLOAT_EQ(shot->timerStop, 0.15f);
}

TEST_F(MonoSoundTest, AnAutoPlayButtonSoundsEachTimeItIsShownAndStopsWhenHidden) {
    engine::SceneObject& o = Sounding(int(NameClip::sound_onButton_on), true);
    ASSERT_EQ(sink.played.size(), 1u);
    EXPECT_EQ(sink.played[0].clip, "sound_button_on");
    EXPECT_FLOAT_EQ(sink.played[0].volume, 0.6f);
    EXPECT_TRUE(Playing(o));
    o.setActive(false);
    EXPECT_FALSE(Playing(o));
    o.setActive(true);
    EXPECT_EQ(sink.played.size(), 2u);
}

TEST_F(MonoSoundTest, TheBossShotIsCutAfter150Milliseconds) {
    engine::SceneObject& o = Sounding(int(NameClip::none), false);
    auto* w = o.script<MonoSound>();
    EXPECT_TRUE(w->onReturn);
    w->Play();
    EXPECT_TRUE(sink.played.empty()) << "a widget without a table sound stays silent";
    w->PlayThis(NameClip::sound_BuildingShotBoss);
    ASSERT_EQ(sink.played.size(), 1u);
    EXPECT_FLOAT_EQ(sink.played[0].pitch, 0.9f);
    // The cut at 0.15 s falls between the two checks, at 0.1 s and 0.2 s.
    Seconds(0.1);
    EXPECT_TRUE(Playing(o));
    Seconds(0.1);
    EXPECT_FALSE(Playing(o));
    w->PlayThis(NameClip::sound_gradeBilding);
    Seconds(1);
    EXPECT_TRUE(Playing(o)) << "timerStop 0 plays to the clip's end";
}

// Coins collected one after another ring a little higher each time, up to a ceiling; a pause
// brings the pitch back down, and the scale multiplies the table's own pitch.
TEST_F(MonoSoundTest, ACoinSeriesRisesToItsCeilingAndAPauseStartsItAgain) {
    PitchSeries series;
    EXPECT_FLOAT_EQ(series.Next(10.0), 1.0f);
    EXPECT_FLOAT_EQ(series.Next(10.3), 1.04f);
    float pitch = 0;
    // The twenty calls are 0.2 s apart and end at 14.4, enough to reach the ceiling and stay
    // there. The next call, at 20.0, comes 5.6 s later and counts as a pause.
    for (int i = 0; i < 20; ++i) pitch = series.Next(10.6 + 0.2 * i);
    EXPECT_FLOAT_EQ(pitch, PitchSeries::kHighest);
    EXPECT_FLOAT_EQ(series.Next(20.0), 1.0f) << "after a pause";

    engine::SceneObject& o = Sounding(int(NameClip::sound_coin), false);
    o.script<MonoSound>()->PlayThis(NameClip::sound_coin, 1.2f);
    ASSERT_EQ(sink.played.size(), 1u);
    EXPECT_EQ(sink.played[0].clip, "sound_coin");
    EXPECT_FLOAT_EQ(sink.played[0].pitch, 1.2f);
}

} // namespace
