/*
 * Loads the game's data in order of dependence: the layers go into the loading of prefabs and
 * scenes, and the prefabs into that of the scenes.
 */
#include "platform/engine/GameContent.h"

#include "platform/engine/AssetError.h"
#include "platform/engine/SceneLoader.h"

namespace engine {

// Prefab images come first, then each scene's; an image named twice is listed twice.
std::vector<ImageRef> GameContent::images() const {
    std::vector<ImageRef> out = prefabs.images;
    for (const SceneAsset& scene : scenes) out.insert(out.end(), scene.images.begin(), scene.images.end());
    return out;
}

GameContent loadGameContent(const Resources& resources, const ScriptTypes& types) {
    GameContent content;
    content.layers = loadSortingLayers(resources.sortingLayersFile());
    content.prefabs = loadPrefabs(resources.prefabFolder(), types, content.layers);
    for (int index : {0, 1}) {
        content.scenes.push_back(loadScene(resources.sceneFile(index), types, content.layers, &content.prefabs));
        // Keeps a scene's position in the vector equal to its own index.
        if (content.scenes.back().index != index)
            throw AssetError(resources.sceneFile(index), "index", "expected " + std::to_string(index));
    }
    return content;
}

} // namespace engine
