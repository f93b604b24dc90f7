/*
 * Keeps the settings of the game's sounds in one constant table and looks them up by name.
 */
#include "ui/sound/DataSounds.h"

namespace DataSounds {

const std::map<NameClip, Sound>& soundsDict() {
    // Each row gives clip, loop, volume, pitch and timerStop; only sound_BuildingShotBoss has a
    // non-zero timerStop, so it is cut after 0.15 s.
    static const std::map<NameClip, Sound> table = {
        {NameClip::sound_onButton_on, {"sound_button_on", false, 0.6f, 1.0f, 0}},
        {NameClip::sound_onButton_cancel, {"sound_button_cancel", false, 0.6f, 1.0f, 0}},
        {NameClip::sound_poster, {"sound_poster", false, 0.6f, 1.1f, 0}},
        {NameClip::sound_shop_button_on, {"sound_shop_button_on", false, 0.6f, 1.1f, 0}},
        {NameClip::sound_explosionBuilding, {"sound_explosionBuilding", false, 0.04f, 1.9f, 0}},
        {NameClip::sound_gradeBilding, {"sound_gradeBilding", false, 0.5f, 0.9f, 0}},
        {NameClip::sound_BuildingShotBoss, {"sound_BuildingShotBoss", false, 0.12f, 0.9f, 0.15f}},
        {NameClip::sound_coin, {"sound_coin", false, 0.35f, 1.0f, 0}},
        {NameClip::sound_levelUpButton, {"sound_levelUpButton", false, 0.5f, 1.0f, 0}},
        {NameClip::sound_windowOpen, {"sound_windowOpen", false, 0.45f, 1.0f, 0}},
    };
    return table;
}

const Sound* Find(NameClip name) {
    auto it = soundsDict().find(name);
    // The pointer leads into the static map, which never changes after it is built, so callers may
    // keep it.
    return it == soundsDict().end() ? nullptr : &it->second;
}

} // namespace DataSounds
