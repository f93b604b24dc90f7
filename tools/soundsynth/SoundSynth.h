#pragma once

#include <string>
#include <vector>

namespace soundsynth {

constexpr int kSampleRate = 44100;

// The names of the game's sound clips, as the sound table loads them.
std::vector<std::string> clipNames();

// One clip as mono samples in [-1, 1] at kSampleRate, normalised to a peak of 0.9; empty for an
// unknown name. The same name always gives the same samples.
std::vector<float> synthesize(const std::string& name);

// Writes 16-bit mono PCM WAV. False and a message in `error` when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string& error);

} // namespace soundsynth
