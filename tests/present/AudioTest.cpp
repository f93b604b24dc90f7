/*
 * Plays a short clip in the dummy and silent modes and checks what the player reports about it.
 * The clip is written once for the whole suite, and each test opens its own Audio on that folder.
 * The Voice that play returns is the handle for playing and stop, and it stands for one sound, not
 * for whatever its channel plays later.
 */
#include "platform/present/Audio.h"

#include "tools/soundsynth/SoundSynth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace present {
namespace {

namespace fs = std::filesystem;

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = fs::temp_directory_path() / ("tt-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string error;
        // One second of samples, so even at 1.9 times the speed it lasts about half a second and
        // is still playing when the checks ask.
        std::vector<float> second(soundsynth::kSampleRate, 0.25f);
        ASSERT_TRUE(soundsynth::writeWav((dir / "long.wav").string(), second, soundsynth::kSampleRate, error));
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }
    static inline fs::path dir;
};

TEST_F(AudioTest, DummyDriverPlaysStopsAndResamples) {
    Audio audio(dir.string(), AudioMode::Dummy);
    ASSERT_EQ(audio.mode(), AudioMode::Dummy);
    Voice a = audio.play("long", 0.6f, 1.9f, false);
    Voice b = audio.play("long", 0.5f, 1.9f, true); // the resampled chunk is shared
    Voice c = audio.play("long", 0.5f, 0.9f, false);
    EXPECT_TRUE(audio.playing(a));
    EXPECT_TRUE(audio.playing(b));
    EXPECT_TRUE(audio.playing(c));
    audio.stop(a);
    EXPECT_FALSE(audio.playing(a));
    EXPECT_TRUE(audio.playing(b));
    // A stale voice whose channel plays something newer stops nothing.
    Voice d = audio.play("long", 1, 1, false);
    // The next check depends on this: on another channel, d would survive stop(a) in any case.
    EXPECT_EQ(d.channel, a.channel);
    audio.stop(a);
    EXPECT_TRUE(audio.playing(d));
}

TEST_F(AudioTest, MissingClipIsAnErrorAndPlaysNothing) {
    // A missing clip must be reported in silent mode too, where nothing would be heard of it.
    for (AudioMode mode : {AudioMode::Dummy, AudioMode::Silent}) {
        Audio audio(dir.string(), mode);
        std::string error;
        EXPECT_FALSE(audio.load("sound_missing", error));
        EXPECT_NE(error.find("sound_missing"), std::string::npos) << error;
        EXPECT_FALSE(audio.load("../long", error));
        EXPECT_TRUE(audio.load("long", error)) << error;
        EXPECT_FALSE(audio.playing(audio.play("sound_missing", 1, 1, false)));
    }
}

TEST_F(AudioTest, SilentModePlaysNothingAndSaysSo) {
    Audio audio(dir.string(), AudioMode::Silent);
    EXPECT_EQ(audio.mode(), AudioMode::Silent);
    Voice v = audio.play("long", 1, 1, false);
    EXPECT_FALSE(audio.playing(v));
    // The voice never played; stop has to accept it all the same.
    audio.stop(v);
}

} // namespace
} // namespace present
