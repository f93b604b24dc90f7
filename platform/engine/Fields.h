#pragma once

#include "platform/engine/AssetError.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <concepts>
#include <string>
#include <vector>

namespace engine {

// The kinds of value a script field may hold; each is read in Fields.cpp, so that the scripts
// need not parse the JSON library.
template <class T>
concept FieldValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
                     std::same_as<T, std::string> || std::same_as<T, std::array<float, 2>> ||
                     std::same_as<T, std::vector<std::string>>;

// The fields of a script as written in its scene or prefab file. A wrong type or a missing
// required field throws AssetError naming the file and the field.
class Fields {
public:
    Fields(const nlohmann::json& values, std::string file, std::string field);

    bool has(const std::string& key) const;

    template <FieldValue T>
    T get(const std::string& key, T fallback) const;
    template <FieldValue T>
    T require(const std::string& key) const;

    const nlohmann::json& values() const { return values_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void fail(const std::string& key, const std::string& message) const;

private:
    const nlohmann::json& values_;
    std::string file_, field_;
};

} // namespace engine
