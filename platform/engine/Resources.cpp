/*
 * Builds asset paths under the root and reads JSON through them; json() relies on file() to check
 * the name before it joins a path.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/AssetError.h"
#include "platform/engine/SceneLoader.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string Resources::file(const std::string& folder, const std::string& name, const std::string& extension) const {
    // A zero character is refused too, because C file calls would end the path there.
    const bool escapes = name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
                         name.find('\\') != std::string::npos || name.find('\0') != std::string::npos;
    if (escapes) throw AssetError(root_ + "/" + folder, name, "not a resource name");
    return root_ + "/" + folder + "/" + name + extension;
}

nlohmann::json Resources::json(const std::string& folder, const std::string& name) const {
    return readJsonFile(file(folder, name, ".json"));
}

std::string Resources::sceneFile(int index) const { return root_ + "/scenes/scene" + std::to_string(index) + ".json"; }

} // namespace engine
