#pragma once

#include <cstdint>
#include <vector>

// Building blocks of the clips: a clip is a float buffer that voices are mixed into.
namespace soundsynth {

using Buffer = std::vector<float>;

Buffer silence(float seconds);

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next();

private:
    uint32_t state_;
};

// Envelope with a linear attack and an exponential decay to -60 dB after `decay` seconds.
float percussive(float t, float attack, float decay);

// A sine whose frequency glides exponentially from `from` to `to` Hz over `seconds`, with the
// given envelope, mixed into `out` from `start` seconds on.
void addGlide(Buffer& out, float start, float seconds, float from, float to, float gain, float attack, float decay);

// A tone with partials at the given frequency ratios and gains, each decaying faster the higher
// it is (bells, plucks), mixed in from `start`.
void addPartials(Buffer& out, float start, float seconds, float freq, const std::vector<float>& ratios,
                 const std::vector<float>& gains, float gain, float attack, float decay);

// Band-passed noise whose centre frequency sweeps from `fromHz` to `toHz`, shaped by an envelope
// rising for `attack` then falling over the rest, mixed in from `start`.
void addNoiseSweep(Buffer& out, Noise& noise, float start, float seconds, float fromHz, float toHz, float q, float gain,
                   float attack);

// Noise through a one-pole low-pass at `cutoffHz`, with a percussive envelope.
void addRumble(Buffer& out, Noise& noise, float start, float seconds, float cutoffHz, float gain, float attack,
               float decay);

// Scales to a peak of `peak`.
void normalise(Buffer& out, float peak);

} // namespace soundsynth
