#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"
#include "ui/sound/NameClip.h"
#include "ui/sound/Sound.h"

namespace engine {
struct AudioSource;
}

// Plays the table's sounds through its object's audio source (added when the object has
// none) ("MonoSound"; fields "nameClip" (the number of a NameClip) and "autoPlay"). Each time
// the object is enabled its own sound is applied and, with autoPlay, played; a widget whose
// own sound is not in the table stays silent for good (onReturn), except for PlayThis, which
// plays any table sound on request. A sound with a timerStop is cut after that time.
// Disabling the object stops its sound.
class MonoSound : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SetSound(NameClip clipName);
    void Play();
    // Callers pass names that the table holds; any other name plays nothing. `pitchScale`
    // multiplies the table's pitch (a series of coins rising).
    void PlayThis(NameClip clipName, float pitchScale = 1.0f);
    void Stop();

    NameClip nameClip = NameClip::none;
    bool autoPlay = false;
    Sound _sound;
    engine::AudioSource* source = nullptr;
    bool onReturn = false;

private:
    void Start();
    ecs::RoutineHandle cut_;
};
