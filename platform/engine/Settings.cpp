/*
 * Builds one immutable JSON tree of settings from a defaults file and an optional override, then
 * answers dotted-key queries on it. Loading merges into a private tree that must already hold
 * every key the override uses, and publishes it only once the whole merge has succeeded. Queries
 * share one walk down that tree, and copies of a Settings share the tree itself.
 */
#include "platform/engine/Settings.h"

#include "platform/engine/AssetError.h"
#include "platform/engine/SceneLoader.h"
#include "platform/files/RegularFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

namespace {

// JSON writes a decimal 1 as "1" as readily as "1.0": a decimal setting takes any number, a whole
// one only a whole number.
bool SameKind(const nlohmann::json& target, const nlohmann::json& value) {
    if (target.is_number_float()) return value.is_number();
    // The library stores parsed non-negative integers as unsigned and negative ones as signed, so
    // comparing types would refuse -1 over a default of 5.
    if (target.is_number_integer()) return value.is_number_integer();
    return target.type() == value.type();
}

// Changes `base` in place and throws at the first misfit, leaving earlier keys already merged.
// Objects merge recursively; an array replaces the default array whole.
void overlay(nlohmann::json& base, const nlohmann::json& over, const std::string& file, const std::string& path) {
    for (const auto& [key, value] : over.items()) {
        const std::string field = path.empty() ? key : path + "." + key;
        if (!base.contains(key)) throw AssetError(file, field, "not a setting");
        nlohmann::json& target = base[key];
        if (target.is_object() && value.is_object())
            overlay(target, value, file, field);
        else if (!SameKind(target, value))
            throw AssetError(file, field, std::string("expected a ") + target.type_name());
        else
            target = value;
    }
}

} // namespace

Settings::Settings() : values_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

Settings Settings::load(const std::string& defaultsFile, const std::string& overrideFile, const std::string& forgiving,
                        std::string* notice) {
    Settings settings;
    settings.file_ = defaultsFile;
    nlohmann::json values = readJsonFile(defaultsFile);
    if (!values.is_object()) throw AssetError(defaultsFile, "", "expected an object");
    // Anything under the name counts (a folder or a pipe too): reading it then says what is wrong.
    if (!overrideFile.empty() && files::KindOf(overrideFile) != files::PathKind::Missing) {
        // Read outside the try below, so bad JSON here throws even when `forgiving` is set.
        const nlohmann::json over = readJsonFile(overrideFile);
        if (!over.is_object()) throw AssetError(overrideFile, "", "expected an object");
        nlohmann::json rest = over;
        if (!forgiving.empty() && rest.contains(forgiving) && values.contains(forgiving)) {
            // Merging into a copy keeps a half-applied section out of `values`; the wrapper key
            // makes error paths start with the section's name.
            nlohmann::json section{{forgiving, values[forgiving]}};
            try {
                overlay(section, nlohmann::json{{forgiving, rest[forgiving]}}, overrideFile, "");
                values[forgiving] = section[forgiving];
            } catch (const AssetError& e) {
                if (notice) *notice = e.what();
            }
            // Removed whether it fitted or not, else the strict merge below would throw on a
            // section just forgiven.
            rest.erase(forgiving);
        }
        overlay(values, rest, overrideFile, "");
    }
    settings.values_ = std::make_shared<const nlohmann::json>(std::move(values));
    return settings;
}

// For "ads.ironSource.appKey", `start` goes 0, 4, 15, descending one object per part. The returned
// pointer points into the shared tree.
const nlohmann::json* Settings::lookup(const std::string& key) const {
    const nlohmann::json* at = values_.get();
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at->is_object() || !at->contains(part)) return nullptr;
        at = &(*at)[part];
        if (dot == std::string::npos) return at;
        start = dot + 1;
    }
}

bool Settings::has(const std::string& key) const { return lookup(key) != nullptr; }

std::string Settings::text(const std::string& key) const {
    const nlohmann::json* value = lookup(key);
    if (!value) throw AssetError(file_, key, "missing setting");
    if (!value->is_string()) throw AssetError(file_, key, "expected a string");
    return value->get<std::string>();
}

} // namespace engine
