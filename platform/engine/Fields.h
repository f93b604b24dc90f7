#pragma once

#include "platform/engine/AssetError.h"
#include "platform/engine/Vec2.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

void from_json(const nlohmann::json& json, Vec2& v);

// The fields of a script as written in its scene or prefab file. A wrong type or a missing
// required field throws AssetError naming the file and the field.
class Fields {
public:
    Fields(const nlohmann::json& values, std::string file, std::string field);

    bool has(const std::string& key) const { return values_.contains(key); }

    template <class T>
    T get(const std::string& key, T fallback) const {
        if (!values_.contains(key)) return fallback;
        return convert<T>(key);
    }
    template <class T>
    T require(const std::string& key) const {
        if (!values_.contains(key)) fail(key, "missing");
        return convert<T>(key);
    }

    const nlohmann::json& values() const { return values_; }
    const std::string& file() const { return file_; }
    [[noreturn]] void fail(const std::string& key, const std::string& message) const;

private:
    template <class T>
    T convert(const std::string& key) const {
        try {
            return values_.at(key).get<T>();
        } catch (const nlohmann::json::exception& e) {
            fail(key, std::string("wrong type (") + e.what() + ")");
        }
    }
    const nlohmann::json& values_;
    std::string file_, field_;
};

} // namespace engine
