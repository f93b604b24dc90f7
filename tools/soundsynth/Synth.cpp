/*
 * Renders sounds by adding voices, sample by sample, into a float buffer. Each voice turns its
 * start and length into sample indexes, computes an oscillator or filtered noise under an
 * envelope, and adds the result through mix, so voices may overlap. The noise voices draw from the
 * Noise object passed in and advance it, so the order of those calls changes the sound. normalise
 * scales whatever the buffer holds when it is called, so voices added later are not covered.
 */
#include "tools/soundsynth/Synth.h"

#include "tools/soundsynth/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Negative times clamp to 0, because converting a negative float to size_t is undefined; fractions
// of a sample are cut off.
size_t index(float seconds) { return size_t(std::max(0.0f, seconds) * kSampleRate); }

void mix(Buffer& out, size_t i, float v) {
    // Growing with zeros lets a voice start or ring on past the length the buffer was created
    // with.
    if (i >= out.size()) out.resize(i + 1, 0.0f);
    out[i] += v;
}

// Band-pass biquad (constant peak gain), coefficients set per sample for sweeps.
struct BandPass {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The middle input coefficient of this filter is zero, so x1 enters no sum and is kept just to
    // become the next x2.
    float run(float x, float freq, float q) {
        float w = kTwoPi * freq / kSampleRate;
        float alpha = std::sin(w) / (2 * q);
        float a0 = 1 + alpha;
        float b0 = alpha / a0, b2 = -alpha / a0;
        float a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

} // namespace

Buffer silence(float seconds) { return Buffer(index(seconds), 0.0f); }

// Xorshift would stay at zero forever from a zero state, which is why the constructor swaps seed 0
// for 1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / 2147483648.0f - 1.0f;
}

float percussive(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    // At t = attack + decay this gives exp(-6.9), about 0.001. A zero attack skips the division
    // above and starts at 1.
    return std::exp(-6.9f * (t - attack) / decay);
}

void addGlide(Buffer& out, float start, float seconds, float from, float to, float gain, float attack, float decay) {
    size_t first = index(start), count = index(seconds);
    float phase = 0;
    for (size_t n = 0; n < count; ++n) {
        float t = float(n) / kSampleRate;
        float freq = from * std::pow(to / from, t / seconds);
        // The phase is summed step by step because the frequency moves: from 200 to 800 Hz it is
        // 400 Hz halfway.
        phase += kTwoPi * freq / kSampleRate;
        mix(out, first + n, gain * percussive(t, attack, decay) * std::sin(phase));
    }
}

void addPartials(Buffer& out, float start, float seconds, float freq, const std::vector<float>& ratios,
                 const std::vector<float>& gains, float gain, float attack, float decay) {
    size_t first = index(start), count = index(seconds);
    for (size_t p = 0; p < ratios.size(); ++p) {
        float f = freq * ratios[p];
        // A partial at ratio 4 decays in half the time.
        float partialDecay = decay / std::sqrt(ratios[p]);
        for (size_t n = 0; n < count; ++n) {
            float t = float(n) / kSampleRate;
            mix(out, first + n, gain * gains[p] * percussive(t, attack, partialDecay) * std::sin(kTwoPi * f * t));
        }
    }
}

void addNoiseSweep(Buffer& out, Noise& noise, float start, float seconds, float fromHz, float toHz, float q, float gain,
                   float attack) {
    size_t first = index(start), count = index(seconds);
    BandPass filter;
    for (size_t n = 0; n < count; ++n) {
        float t = float(n) / kSampleRate;
        float u = t / seconds;
        float freq = fromHz * std::pow(toHz / fromHz, u);
        // The fall is squared: with seconds 1 and attack 0.2, t = 0.6 gives 0.5 squared, 0.25.
        float env = t < attack ? t / attack : std::pow(1 - (t - attack) / (seconds - attack), 2.0f);
        mix(out, first + n, gain * env * filter.run(noise.next(), freq, q));
    }
}

void addRumble(Buffer& out, Noise& noise, float start, float seconds, float cutoffHz, float gain, float attack,
               float decay) {
    size_t first = index(start), count = index(seconds);
    float k = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    float low = 0, lower = 0;
    for (size_t n = 0; n < count; ++n) {
        float t = float(n) / kSampleRate;
        low += k * (noise.next() - low);
        // A second equal stage steepens the cut above cutoffHz.
        lower += k * (low - lower);
        mix(out, first + n, gain * percussive(t, attack, decay) * lower);
    }
}

void normalise(Buffer& out, float peak) {
    float max = 0;
    for (float s : out) max = std::max(max, std::abs(s));
    // Silence is left as it is, avoiding a division by zero.
    if (max <= 0) return;
    for (float& s : out) s *= peak / max;
}

} // namespace soundsynth
