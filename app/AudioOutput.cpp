/*
 * Plays sound clips through the mixer and remembers each started voice under its serial, which
 * callers get back as a plain number. Stopping, querying and changing volume look that number up
 * first, so a forgotten one is ignored or reads as not playing.
 */
#include "app/AudioOutput.h"

namespace app {

AudioOutput::AudioOutput(std::string soundDir, bool silent)
    : audio_(std::move(soundDir), silent ? present::AudioMode::Silent : present::AudioMode::Device) {}

uint32_t AudioOutput::play(const std::string& clip, float volume, float pitch, bool loop) {
    const present::Voice voice = audio_.play(clip, volume, pitch, loop);
    // A clip that got no channel answers 0, and nothing is stored for it.
    if (voice.channel < 0) return 0;
    // Forget voices that ended, so the table stays as small as what is playing.
    std::erase_if(voices_, [this](const auto& entry) { return !audio_.playing(entry.second); });
    voices_[voice.serial] = voice;
    return voice.serial;
}

void AudioOutput::stop(uint32_t voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    audio_.stop(it->second);
    voices_.erase(it);
}

bool AudioOutput::isPlaying(uint32_t voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && audio_.playing(it->second);
}

void AudioOutput::setVolume(uint32_t voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) audio_.setVolume(it->second, volume);
}

} // namespace app
