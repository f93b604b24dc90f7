#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Plays sounds for audio sources; the presentation backend implements it. Voice 0 means none.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual uint32_t play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop(uint32_t voice) = 0;
    virtual bool isPlaying(uint32_t voice) const = 0;
    virtual void setVolume(uint32_t voice, float volume) = 0;
};

} // namespace engine
