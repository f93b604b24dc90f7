#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

// Data assets by name under one root folder (the source assets/ folder for JSON). Names come from
// data and code; one that could leave its folder (empty, absolute, "..", a slash) is refused.
class Resources {
public:
    explicit Resources(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }

    // <root>/<folder>/<name><extension>; AssetError for a name that would leave the folder.
    std::string file(const std::string& folder, const std::string& name, const std::string& extension) const;
    // The JSON asset <root>/<folder>/<name>.json, or AssetError.
    nlohmann::json json(const std::string& folder, const std::string& name) const;

    std::string sceneFile(int index) const;
    std::string prefabFolder() const { return root_ + "/prefabs"; }
    std::string sortingLayersFile() const { return root_ + "/scenes/sorting-layers.json"; }
    std::string settingsFile() const { return root_ + "/settings.json"; }

private:
    std::string root_;
};

} // namespace engine
