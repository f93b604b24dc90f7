/*
 * Keeps prefab prototypes in an ordered map that owns them: the first one added under an
 * identifier stays, and lookups lend a pointer, null for no match.
 */
#include "platform/engine/SceneAsset.h"

namespace engine {

bool PrefabLibrary::add(const std::string& id, std::unique_ptr<SceneObject> prototype) {
    return prefabs_.emplace(id, std::move(prototype)).second;
}

const SceneObject* PrefabLibrary::find(const std::string& id) const {
    auto it = prefabs_.find(id);
    return it == prefabs_.end() ? nullptr : it->second.get();
}

std::vector<std::string> PrefabLibrary::ids() const {
    std::vector<std::string> out;
    for (const auto& [id, prototype] : prefabs_) out.push_back(id);
    return out;
}

} // namespace engine
