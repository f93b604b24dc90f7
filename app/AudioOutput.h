#pragma once

#include "platform/engine/AudioSink.h"
#include "platform/present/Audio.h"

#include <string>
#include <unordered_map>

namespace app {

// The scene's audio sources heard through the presentation layer's mixer. Headless runs are
// silent (nothing is opened). Voices are numbered by the mixer's serials, which never repeat.
class AudioOutput final : public engine::AudioSink {
public:
    AudioOutput(std::string soundDir, bool silent);

    uint32_t play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(uint32_t voice) override;
    bool isPlaying(uint32_t voice) const override;
    void setVolume(uint32_t voice, float volume) override;

private:
    present::Audio audio_;
    std::unordered_map<uint32_t, present::Voice> voices_;
};

} // namespace app
