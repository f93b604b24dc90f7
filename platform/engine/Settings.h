#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

// The one settings file of keys, identifiers and addresses: the shipped defaults
// (assets/settings.json), overlaid key by key with settings.json of the data folder when that
// file exists. Keys are dotted paths ("ads.ironSource.appKey").
class Settings {
public:
    Settings(); // no keys
    // AssetError for an unreadable or malformed file, or an override whose value has another
    // type than the default's or names a key the defaults do not have.
    // The one exception: the override's top-level section `forgiving` (the player's own choices,
    // which the game writes back) keeps its defaults when it does not fit them, and `notice` says why.
    static Settings load(const std::string& defaultsFile, const std::string& overrideFile,
                         const std::string& forgiving = {}, std::string* notice = nullptr);

    bool has(const std::string& key) const;
    // AssetError naming the defaults file and the key when it is missing or not a string.
    std::string text(const std::string& key) const;
    const nlohmann::json& values() const { return *values_; }

private:
    const nlohmann::json* lookup(const std::string& key) const;
    // Shared by copies: nothing changes the values after load.
    std::shared_ptr<const nlohmann::json> values_;
    std::string file_;
};

} // namespace engine
