#include "player/settings/PlayerSettingsFile.h"

#include "platform/engine/Settings.h"
#include "platform/files/RegularFile.h"
#include "player/PlayerFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace fs = std::filesystem;

namespace PlayerSettingsFile {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

std::string Key(const char* member) { return std::string(kSection) + "." + member; }

} // namespace

DataPlayerSettings Read(const engine::Settings& settings, std::string& notice) {
    DataPlayerSettings record;
    const nlohmann::json& values = settings.values();
    if (!values.contains(kSection) || !values[kSection].is_object()) return record;
    const nlohmann::json& section = values[kSection];
    record.sound = section.value("sound", record.sound);
    const double volume = section.value("soundVolume", double(record.soundVolume));
    if (volume >= 0 && volume <= 1) record.soundVolume = float(volume);
    else notice = Key("soundVolume") + " is " + std::to_string(volume) + ", not between 0 and 1";
    const std::string notation = section.value("notation", std::string(NotationName(record.notation)));
    if (std::optional<MoneyNotation> n = NotationNamed(notation)) record.notation = *n;
    else notice = Key("notation") + " is \"" + notation + "\", expected short, scientific or engineering";
    record.language = section.value("language", std::string());
    return record;
}

bool Save(const DataPlayerSettings& record, std::string& error) {
    if (record.folder.empty()) return true;
    const fs::path path = record.folder / "settings.json";
    // The player's own keys beside ours stay; a file that is not an object is replaced.
    nlohmann::json file = nlohmann::json::object();
    if (files::KindOf(path) == files::PathKind::Regular) {
        std::string why;
        if (std::optional<std::string> text = files::ReadRegularFile(path, kMaxFileBytes, why)) {
            nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object()) file = std::move(parsed);
        }
    }
    file[kSection] = {
        {"sound", record.sound},
        {"soundVolume", double(record.soundVolume)},
        {"notation", std::string(NotationName(record.notation))},
        {"language", record.language},
    };
    return PlayerFile::Replace(path, file.dump(2) + "\n", error);
}

} // namespace PlayerSettingsFile
