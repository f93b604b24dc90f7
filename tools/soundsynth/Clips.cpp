#include "tools/soundsynth/SoundSynth.h"
#include "tools/soundsynth/Synth.h"

#include <functional>
#include <map>

namespace soundsynth {

namespace {

// A short bright tick with a tiny noise transient: a button going down.
Buffer buttonOn() {
    Buffer out = silence(0.09f);
    Noise noise(11);
    addGlide(out, 0, 0.09f, 1900, 1300, 0.8f, 0.001f, 0.06f);
    addGlide(out, 0, 0.05f, 950, 700, 0.4f, 0.001f, 0.03f);
    addNoiseSweep(out, noise, 0, 0.012f, 5000, 3000, 1.5f, 0.6f, 0.001f);
    return out;
}

// Two falling notes, the second lower: the "no" of the interface.
Buffer buttonCancel() {
    Buffer out = silence(0.24f);
    const std::vector<float> ratios{1, 2, 3}, gains{1, 0.35f, 0.15f};
    addPartials(out, 0, 0.11f, 660, ratios, gains, 0.7f, 0.003f, 0.1f);
    addPartials(out, 0.09f, 0.15f, 440, ratios, gains, 0.7f, 0.003f, 0.14f);
    return out;
}

// A sheet of paper swept through the air and slapped onto a wall.
Buffer poster() {
    Buffer out = silence(0.42f);
    Noise noise(23);
    addNoiseSweep(out, noise, 0, 0.3f, 700, 3500, 1.2f, 0.5f, 0.18f);
    addNoiseSweep(out, noise, 0.28f, 0.1f, 2500, 900, 0.8f, 0.9f, 0.004f);
    addGlide(out, 0.28f, 0.12f, 160, 90, 0.6f, 0.002f, 0.08f);
    return out;
}

// Two bell strikes a fifth apart: coins in the till.
Buffer shopChime() {
    Buffer out = silence(0.75f);
    const std::vector<float> bell{1, 2.76f, 5.4f, 8.93f}, gains{1, 0.5f, 0.25f, 0.12f};
    addPartials(out, 0, 0.75f, 1318.5f, bell, gains, 0.6f, 0.002f, 0.45f);
    addPartials(out, 0.11f, 0.64f, 1975.5f, bell, gains, 0.6f, 0.002f, 0.6f);
    return out;
}

// A blast: a cracking attack, a deep falling boom and a long rumble of debris.
Buffer explosion() {
    Buffer out = silence(1.6f);
    Noise noise(37);
    addNoiseSweep(out, noise, 0, 0.08f, 3000, 600, 0.7f, 1.0f, 0.002f);
    addGlide(out, 0, 0.9f, 90, 35, 0.9f, 0.004f, 0.7f);
    addRumble(out, noise, 0, 1.6f, 220, 5.0f, 0.01f, 1.4f);
    addRumble(out, noise, 0.2f, 1.3f, 900, 1.2f, 0.15f, 0.9f);
    return out;
}

// A rising major arpeggio ending on a held chord: a building levelled up.
Buffer upgrade() {
    Buffer out = silence(1.0f);
    const std::vector<float> brass{1, 2, 3, 4, 5}, gains{1, 0.6f, 0.4f, 0.25f, 0.15f};
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) addPartials(out, 0.09f * float(i), 0.2f, notes[i], brass, gains, 0.35f, 0.008f, 0.18f);
    for (float note : {523.25f, 659.25f, 783.99f, 1046.5f})
        addPartials(out, 0.36f, 0.64f, note, brass, gains, 0.2f, 0.02f, 0.6f);
    return out;
}

// A gunshot: a hard broadband crack over a short low punch, and a little room after it.
Buffer gunshot() {
    Buffer out = silence(0.35f);
    Noise noise(41);
    addRumble(out, noise, 0, 0.06f, 9000, 1.4f, 0.0005f, 0.03f);
    addNoiseSweep(out, noise, 0, 0.12f, 4000, 800, 0.6f, 1.2f, 0.0008f);
    addGlide(out, 0, 0.12f, 180, 60, 0.8f, 0.001f, 0.08f);
    addRumble(out, noise, 0.02f, 0.33f, 1200, 1.0f, 0.01f, 0.28f);
    return out;
}

// A small bright coin: two bell partials that ring out quickly.
Buffer coin() {
    Buffer out = silence(0.22f);
    const std::vector<float> bell{1, 2.76f, 5.4f}, gains{1, 0.45f, 0.2f};
    addPartials(out, 0, 0.22f, 1760, bell, gains, 0.7f, 0.001f, 0.16f);
    addPartials(out, 0.035f, 0.185f, 2637, bell, gains, 0.45f, 0.001f, 0.12f);
    return out;
}

// A rising swish with a click at its top: the level-up mode switched on.
Buffer levelUpButton() {
    Buffer out = silence(0.26f);
    Noise noise(61);
    addNoiseSweep(out, noise, 0, 0.18f, 800, 4000, 1.5f, 0.35f, 0.12f);
    addGlide(out, 0, 0.2f, 330, 990, 0.6f, 0.01f, 0.16f);
    addGlide(out, 0.17f, 0.09f, 1980, 1760, 0.5f, 0.001f, 0.06f);
    return out;
}

// A soft whoosh that opens into a short warm note: a window sliding open.
Buffer windowOpen() {
    Buffer out = silence(0.34f);
    Noise noise(67);
    addNoiseSweep(out, noise, 0, 0.2f, 400, 2200, 1.0f, 0.4f, 0.14f);
    const std::vector<float> soft{1, 2, 3}, gains{1, 0.3f, 0.1f};
    addPartials(out, 0.12f, 0.22f, 587.33f, soft, gains, 0.5f, 0.01f, 0.18f);
    return out;
}

// The city at night, quiet and looping: four slow minor chords of soft pads over a low pulse,
// a ticking hat on the off-beats and a few far-off bell notes. Every voice dies away inside the
// 16 s, so the end meets the start without a seam.
Buffer nightMusic() {
    constexpr float kChord = 4.0f; // seconds a chord: 16 s a loop
    Buffer out = silence(4 * kChord);
    Noise noise(53);
    const std::vector<float> pad{1, 2, 3}, padGains{1, 0.3f, 0.1f};
    // A minor, F major, C major, G major: roots for the bass, three notes for the pad.
    const float roots[] = {55.0f, 43.65f, 65.41f, 49.0f};
    const float chords[4][3] = {
        {220.0f, 261.63f, 329.63f}, {174.61f, 220.0f, 261.63f}, {196.0f, 261.63f, 329.63f}, {196.0f, 246.94f, 293.66f}};
    for (int c = 0; c < 4; ++c) {
        const float at = kChord * float(c);
        for (float note : chords[c]) addPartials(out, at, kChord, note, pad, padGains, 0.18f, 1.2f, 3.9f);
        for (int beat = 0; beat < 2; ++beat)
            addGlide(out, at + 2.0f * float(beat), 1.9f, roots[c], roots[c], 0.5f, 0.03f, 1.8f);
        for (int beat = 0; beat < 4; ++beat)
            addNoiseSweep(out, noise, at + float(beat) + 0.5f, 0.06f, 7000, 6000, 2.0f, 0.05f, 0.003f);
    }
    const std::vector<float> bell{1, 2.76f, 5.4f}, bellGains{1, 0.4f, 0.15f};
    const std::pair<float, float> melody[] = {{1.0f, 659.25f}, {2.5f, 587.33f},  {6.5f, 523.25f},
                                              {9.0f, 659.25f}, {10.5f, 783.99f}, {14.0f, 587.33f}};
    for (const auto& [at, note] : melody) addPartials(out, at, 1.8f, note, bell, bellGains, 0.12f, 0.01f, 1.7f);
    return out;
}

const std::map<std::string, std::function<Buffer()>>& recipes() {
    static const std::map<std::string, std::function<Buffer()>> table = {
        {"sound_button_on", buttonOn},
        {"sound_button_cancel", buttonCancel},
        {"sound_poster", poster},
        {"sound_shop_button_on", shopChime},
        {"sound_explosionBuilding", explosion},
        {"sound_gradeBilding", upgrade},
        {"sound_BuildingShotBoss", gunshot},
        {"sound_coin", coin},
        {"sound_levelUpButton", levelUpButton},
        {"sound_windowOpen", windowOpen},
        {"music_night", nightMusic},
    };
    return table;
}

} // namespace

std::vector<std::string> clipNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

std::vector<float> synthesize(const std::string& name) {
    auto it = recipes().find(name);
    if (it == recipes().end()) return {};
    Buffer out = it->second();
    normalise(out, 0.9f);
    return out;
}

} // namespace soundsynth
