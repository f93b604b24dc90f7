#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A missing or malformed asset, thrown while loading so that the start stops with a message
// naming the file and the field ("assets/scenes/scene1.json: objects[2].sprite.size: expected
// [x, y]"). `field` is empty when the whole file is at fault (missing, not JSON).
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, const std::string& message);
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_, field_;
};

} // namespace engine
