#include "platform/engine/Fields.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

template <class T>
T convert(const Fields& fields, const nlohmann::json& values, const std::string& key) {
    try {
        return values.at(key).get<T>();
    } catch (const nlohmann::json::exception& e) {
        fields.fail(key, std::string("wrong type (") + e.what() + ")");
    }
}

} // namespace

Fields::Fields(const nlohmann::json& values, std::string file, std::string field)
    : values_(values), file_(std::move(file)), field_(std::move(field)) {}

bool Fields::has(const std::string& key) const { return values_.contains(key); }

template <FieldValue T>
T Fields::get(const std::string& key, T fallback) const {
    if (!values_.contains(key)) return fallback;
    return convert<T>(*this, values_, key);
}

template <FieldValue T>
T Fields::require(const std::string& key) const {
    if (!values_.contains(key)) fail(key, "missing");
    return convert<T>(*this, values_, key);
}

void Fields::fail(const std::string& key, const std::string& message) const {
    throw AssetError(file_, field_ + "." + key, message);
}

// The one place the accessors are compiled, once for each kind of value.
template bool Fields::get<bool>(const std::string&, bool) const;
template bool Fields::require<bool>(const std::string&) const;
template int Fields::get<int>(const std::string&, int) const;
template int Fields::require<int>(const std::string&) const;
template float Fields::get<float>(const std::string&, float) const;
template float Fields::require<float>(const std::string&) const;
template std::string Fields::get<std::string>(const std::string&, std::string) const;
template std::string Fields::require<std::string>(const std::string&) const;
template std::array<float, 2> Fields::get<std::array<float, 2>>(const std::string&, std::array<float, 2>) const;
template std::array<float, 2> Fields::require<std::array<float, 2>>(const std::string&) const;
template std::vector<std::string> Fields::get<std::vector<std::string>>(const std::string&, std::vector<std::string>) const;
template std::vector<std::string> Fields::require<std::vector<std::string>>(const std::string&) const;

} // namespace engine
