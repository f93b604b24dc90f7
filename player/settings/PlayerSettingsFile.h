#pragma once

#include "economy/DataPlayerSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Settings;
}

// The player's settings are the "player" section of the settings: shipped defaults, overlaid
// by the data folder's settings.json like every other key, and written back there.
namespace PlayerSettingsFile {

constexpr const char* kSection = "player";

// The section as a record. A value that no choice allows (an unknown notation, a volume out of
// 0..1) keeps its default, and `notice` names it. The language is checked by whoever sets it.
DataPlayerSettings Read(const engine::Settings& settings, std::string& notice);

// The record as the section's JSON object.
nlohmann::json Section(const DataPlayerSettings& record);

// Writes the record into settings.json of its folder, every other key of that file kept as it
// stands, crash-safe (a new file synced, then renamed over the old one). False, with `error`, when
// it cannot be written; the old file then stays.
bool Save(const DataPlayerSettings& record, std::string& error);

} // namespace PlayerSettingsFile
