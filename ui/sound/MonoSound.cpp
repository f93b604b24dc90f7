/*
 * Plays table sounds through the object's audio source. SetSound copies an entry into the source,
 * and Start plays it and schedules the cut for an entry with a timerStop. Until setup has found or
 * added the source, both do nothing.
 */
#include "ui/sound/MonoSound.h"

#include "core/GameWorld.h"
#include "economy/DataPlayerSettings.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/sound/DataSounds.h"

const bool registered = engine::registerScript<MonoSound>("MonoSound");

void MonoSound::configure(const engine::Fields& fields) {
    const int value = fields.get<int>("nameClip", 0);
    switch (NameClip(value)) {
    case NameClip::none:
    case NameClip::sound_back:
    case NameClip::sound_onButton_on:
    case NameClip::sound_onButton_cancel:
    case NameClip::sound_poster:
    case NameClip::sound_shop_button_on:
    case NameClip::sound_explosionBuilding:
    case NameClip::sound_gradeBilding:
    case NameClip::sound_BuildingShotBoss:
    case NameClip::sound_coin:
    case NameClip::sound_levelUpButton:
    case NameClip::sound_windowOpen: break;
    default: fields.fail("nameClip", "not a sound number (0, 3, 5, 10 … 50)");
    }
    nameClip = NameClip(value);
    autoPlay = fields.get<bool>("autoPlay", false);
}

void MonoSound::setup() {
    // The scene hands its sink only to sources present when the object joins it.
    if (!object().audio) {
        object().audio.emplace();
        object().audio->sink = scene().audioSink();
    }
    source = &*object().audio;
}

void MonoSound::onEnable() {
    if (!DataSounds::Find(nameClip)) {
        onReturn = true;
        return;
    }
    SetSound(nameClip);
    if (autoPlay) Play();
}

void MonoSound::onDisable() {
    if (!onReturn && source && source->isPlaying()) source->stop();
    GameWorld().stop(cut_);
}

// The pending cut captures this, so it must not outlive the script.
void MonoSound::onDestroy() { GameWorld().stop(cut_); }

void MonoSound::SetSound(NameClip clipName) {
    const Sound* s = DataSounds::Find(clipName);
    if (!s || !source) return;
    _sound = *s;
    source->clip = s->clip;
    // The player's gain is read only here, so a changed setting reaches the source at the next
    // SetSound.
    source->volume = s->volume * (DataPlayerSettings::Use ? DataPlayerSettings::Use->EffectsGain() : 1.0f);
    source->pitch = s->pitch;
    source->loop = s->loop;
}

void MonoSound::Play() {
    if (onReturn) return;
    Start();
}

void MonoSound::PlayThis(NameClip clipName, float pitchScale) {
    if (!DataSounds::Find(clipName)) return;
    SetSound(clipName);
    // SetSound has just put the table's pitch back, so scales don't pile up over calls: sound_coin
    // at 1.0 with a scale of 1.08 plays at 1.08.
    if (source) source->pitch *= pitchScale;
    Start();
}

void MonoSound::Stop() {
    if (!onReturn && source) source->stop();
}

void MonoSound::Start() {
    if (!source) return;
    source->play();
    // A cut left from the previous play would end this one early: a 0.15 s sound replayed after
    // 0.1 s would stop 0.05 s in.
    GameWorld().stop(cut_);
    if (_sound.timerStop != 0)
        cut_ = GameWorld().delay(_sound.timerStop, [this] {
            if (source) source->stop();
        });
}
