#include "platform/engine/Fields.h"

namespace engine {

void from_json(const nlohmann::json& json, Vec2& v) {
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        throw nlohmann::json::type_error::create(302, "expected [x, y]", &json);
    v = {json[0].get<float>(), json[1].get<float>()};
}

Fields::Fields(const nlohmann::json& values, std::string file, std::string field)
    : values_(values), file_(std::move(file)), field_(std::move(field)) {}

void Fields::fail(const std::string& key, const std::string& message) const {
    throw AssetError(file_, field_ + "." + key, message);
}

} // namespace engine
