#pragma once

#include "platform/engine/Script.h"

#include <string>

namespace engine {
struct AudioSource;
}

// The level's music ("MonoMusic"; fields "clip", a sound resource, and "volume", its own level
// 0..1): loops through its object's audio source while the object is enabled, at its volume
// times the player's music setting, which it follows at once; silent (stopped) while the music
// is off.
class MonoMusic : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

private:
    void Follow();

    std::string clip_;
    float volume_ = 1;
    engine::AudioSource* source_ = nullptr;
};
