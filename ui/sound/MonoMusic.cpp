/*
 * Keeps a looping audio source in step with the player's music setting. Setup prepares the source,
 * and Follow, called at set-up, on enable and on every update, starts, stops or adjusts it. No
 * change event is needed, because the gain is worked out anew each time.
 */
#include "ui/sound/MonoMusic.h"

#include "economy/DataPlayerSettings.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoMusic>("MonoMusic");

void MonoMusic::configure(const engine::Fields& fields) {
    clip_ = fields.get<std::string>("clip", "music_night");
    volume_ = fields.get<float>("volume", 1.0f);
    if (volume_ < 0 || volume_ > 1) fields.fail("volume", "not between 0 and 1");
}

void MonoMusic::setup() {
    if (!object().audio) {
        object().audio.emplace();
        object().audio->sink = scene().audioSink();
    }
    source_ = &*object().audio;
    source_->clip = clip_;
    source_->loop = true;
    enableUpdate(true);
    Follow();
}

void MonoMusic::onEnable() { Follow(); }

void MonoMusic::onDisable() {
    if (source_) source_->stop();
}

void MonoMusic::update(float) { Follow(); }

void MonoMusic::Follow() {
    // Enabling may come before set-up has found the source; setup calls Follow itself, so the
    // music still starts.
    if (!source_) return;
    // A volume of 0.8 with a music gain of 0.5 gives 0.4; without player settings the own volume
    // applies alone.
    const float gain = volume_ * (DataPlayerSettings::Use ? DataPlayerSettings::Use->MusicGain() : 1.0f);
    const bool playing = source_->isPlaying();
    if (gain <= 0) {
        if (playing) source_->stop();
        return;
    }
    if (!playing) {
        source_->volume = gain;
        source_->play();
    } else if (source_->volume != gain) {
        source_->setVolume(gain);
    }
}
