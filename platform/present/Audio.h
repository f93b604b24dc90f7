#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace present {

// How the sounds are heard: the sound device, SDL's dummy driver (played, but to nobody),
// or not at all.
enum class AudioMode : uint8_t { Device, Dummy, Silent };

// A playing sound. Stale voices (their sound ended and the channel plays another) are told apart
// by the serial, so stopping one never cuts a newer sound.
struct Voice {
    int channel = -1;
    uint32_t serial = 0;
};

// The game's sound effects with SDL2_mixer: WAV clips by resource name (<soundDir>/NAME.wav).
// Opening never fails: when the device cannot be opened it falls back to the dummy driver, and
// without that to silence. One Audio at a time.
class Audio {
public:
    explicit Audio(std::string soundDir, AudioMode wanted = AudioMode::Device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioMode mode() const { return mode_; }

    // Loads a clip now; a missing or unreadable file gives false and an error naming it.
    bool load(const std::string& name, std::string& error);
    // Plays a clip (loaded on first use) at `volume` 0..1 and `pitch` (speed factor; each distinct
    // pitch is resampled once and kept), looping until stopped when `loop` is set. An invalid voice
    // when silent, when the clip is missing or when every channel is busy.
    Voice play(const std::string& name, float volume, float pitch, bool loop);
    void stop(Voice voice);
    bool playing(Voice voice) const;
    // A playing voice heard at `volume` 0..1 from now on; nothing for one that ended.
    void setVolume(Voice voice, float volume);

private:
    Mix_Chunk* chunk(const std::string& name, float pitch);

    std::string soundDir_;
    AudioMode mode_ = AudioMode::Silent;
    int rate_ = 0, channels_ = 0;
    uint16_t format_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> clips_;         // as loaded, pitch 1
    std::map<std::pair<std::string, int>, Mix_Chunk*> pitched_; // by pitch in thousandths
    std::unordered_map<std::string, std::string> missing_;      // name → why
    std::vector<uint32_t> serials_;
    uint32_t nextSerial_ = 1;
};

} // namespace present
