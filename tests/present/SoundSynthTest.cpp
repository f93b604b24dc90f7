/*
 * Checks the synthesised sound clips from samples in memory to WAV files on disk. The main test
 * writes each clip to a temporary folder, reads it back through SDL and measures its length, peak
 * and last sample. The others compare repeated synthesis, match the clip names with the build's
 * declared outputs and baked files, and expect a failed write to name its path. The table of
 * expected lengths must name the same clips as the synthesiser, so a new clip needs a row there.
 */
#include "tools/soundsynth/SoundSynth.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Both bounds are inclusive, in seconds.
struct Expect {
    const char* name;
    float minSeconds, maxSeconds;
};

// Lengths that suit what each sound is: clicks are short, the explosion rolls on.
constexpr Expect kClips[] = {
    {"sound_button_on", 0.03f, 0.15f},
    {"sound_button_cancel", 0.1f, 0.4f},
    {"sound_poster", 0.2f, 0.7f},
    {"sound_shop_button_on", 0.3f, 1.2f},
    {"sound_explosionBuilding", 0.8f, 3.0f},
    {"sound_gradeBilding", 0.5f, 1.6f},
    {"sound_BuildingShotBoss", 0.15f, 0.6f},
    {"sound_coin", 0.1f, 0.3f},
    {"sound_levelUpButton", 0.1f, 0.4f},
    {"sound_windowOpen", 0.2f, 0.5f},
    {"music_night", 15.0f, 17.0f},
};

struct Wav {
    std::vector<int16_t> samples;
    int rate = 0, channels = 0;
};

// A file that fails to load gives a Wav with rate 0, so the caller has to check the rate before
// dividing by it. The samples are copied out because SDL's buffer is freed here.
Wav readWav(const fs::path& file) {
    Wav wav;
    SDL_AudioSpec audioSpec;
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    if (!SDL_LoadWAV(file.c_str(), &audioSpec, &buffer, &length)) return wav;
    EXPECT_EQ(audioSpec.format, AUDIO_S16LSB);
    wav.rate = audioSpec.freq;
    wav.channels = audioSpec.channels;
    // SDL gives the length in bytes and a sample takes two, hence the halving: 88200 bytes are
    // 44100 samples.
    wav.samples.assign(reinterpret_cast<int16_t*>(buffer), reinterpret_cast<int16_t*>(buffer) + length / 2);
    SDL_FreeWAV(buffer);
    return wav;
}

TEST(SoundSynth, EveryClipIsAWavOfSaneLengthAndLevel) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tt-synth-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> names = soundsynth::clipNames();
    // Equal counts, together with the lookup of each table name below, show up a clip that has no
    // row in the table.
    EXPECT_EQ(names.size(), std::size(kClips));
    for (const auto& clip : kClips) {
        SCOPED_TRACE(clip.name);
        ASSERT_NE(std::find(names.begin(), names.end(), clip.name), names.end());
        std::string error;
        fs::path file = dir / (std::string(clip.name) + ".wav");
        ASSERT_TRUE(
            soundsynth::writeWav(file.string(), soundsynth::synthesize(clip.name), soundsynth::kSampleRate, error))
            << error;
        Wav wav = readWav(file);
        ASSERT_EQ(wav.rate, soundsynth::kSampleRate);
        ASSERT_EQ(wav.channels, 1);
        float seconds = float(wav.samples.size()) / float(wav.rate);
        EXPECT_GE(seconds, clip.minSeconds);
        EXPECT_LE(seconds, clip.maxSeconds);
        // Samples are widened to int before abs, because 32768, the size of the lowest sample,
        // doesn't fit in 16 bits. The limits below let through peaks from 27852 to 31128.
        int peak = 0;
        for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
        // Loud enough to hear, never clipped.
        EXPECT_GT(peak, 32767 * 0.85);
        EXPECT_LT(peak, 32767 * 0.95);
        // Sounds end in silence, without a click.
        EXPECT_LT(std::abs(int(wav.samples.back())), 500);
    }
    fs::remove_all(dir);
}

// Synthesis must be repeatable, so any noise in a clip has to come out the same on each call. An
// unknown name gives no samples.
TEST(SoundSynth, SameNameSameSamplesUnknownNameNothing) {
    EXPECT_EQ(soundsynth::synthesize("sound_poster"), soundsynth::synthesize("sound_poster"));
    EXPECT_TRUE(soundsynth::synthesize("sound_back").empty());
}

TEST(SoundSynth, TheBuildBakesEveryClip) {
    std::string declared = TT_TEST_SOUND_CLIPS; // the build's list of outputs
    std::string synthesised;
    for (const auto& name : soundsynth::clipNames()) {
        synthesised += (synthesised.empty() ? "" : ",") + name;
        EXPECT_TRUE(fs::exists(fs::path(TT_TEST_BAKED_DIR) / "sounds" / (name + ".wav"))) << name;
    }
    // Both lists are split and sorted, so their order doesn't matter, but a name listed twice on
    // one side still makes them differ.
    std::vector<std::string> a, b;
    for (auto [text, out] : {std::pair{&declared, &a}, std::pair{&synthesised, &b}}) {
        size_t start = 0;
        // With "a,b" the pieces start at 0 and 2; the last find fails, end becomes the size 3, and
        // start 4 ends the loop. The <= also keeps an empty piece after a trailing comma, which
        // then shows as a difference.
        while (start <= text->size()) {
            size_t end = std::min(text->find(',', start), text->size());
            out->push_back(text->substr(start, end - start));
            start = end + 1;
        }
        std::sort(out->begin(), out->end());
    }
    EXPECT_EQ(a, b);
}

TEST(SoundSynth, UnwritableFileIsAnError) {
    std::string error;
    // Relies on the folder not existing, as writeWav has to fail on opening the file.
    EXPECT_FALSE(soundsynth::writeWav("/no/such/folder/x.wav", {0.0f}, soundsynth::kSampleRate, error));
    EXPECT_NE(error.find("/no/such/folder/x.wav"), std::string::npos);
}

} // namespace
