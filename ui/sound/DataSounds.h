#pragma once

#include "ui/sound/NameClip.h"
#include "ui/sound/Sound.h"

#include <map>

// The sound table, built once at first use. `none` and `sound_back` are not in it.
namespace DataSounds {

const std::map<NameClip, Sound>& soundsDict();
// The entry, null for a name outside the table.
const Sound* Find(NameClip name);

} // namespace DataSounds
