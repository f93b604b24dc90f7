#pragma once

#include "platform/engine/AudioSink.h"

#include <string>

namespace engine {

// A sound on an object. The scene gives it its sink when the object joins the scene; without
// a sink nothing plays. A source stops when its object is disabled or destroyed.
struct AudioSource {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;

    void play();
    void stop();
    bool isPlaying() const;
    void setVolume(float value);

    AudioSink* sink = nullptr;
    uint32_t voice = 0;
};

} // namespace engine
