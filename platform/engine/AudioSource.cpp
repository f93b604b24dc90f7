/*
 * Plays one clip through the sink, holding at most one voice at a time.
 */
#include "platform/engine/AudioSource.h"

namespace engine {

void AudioSource::play() {
    // Stops the earlier voice first; once overwritten, its number would be lost and a loop could
    // not be stopped.
    stop();
    if (sink && !clip.empty()) voice = sink->play(clip, volume, pitch, loop);
}

void AudioSource::stop() {
    if (sink && voice) sink->stop(voice);
    voice = 0;
}

bool AudioSource::isPlaying() const { return sink && voice && sink->isPlaying(voice); }

void AudioSource::setVolume(float value) {
    volume = value;
    if (sink && voice) sink->setVolume(voice, value);
}

} // namespace engine
