#pragma once

#include "platform/engine/Resources.h"
#include "platform/engine/SceneAsset.h"
#include "platform/engine/Sorting.h"

#include <vector>

namespace engine {

class ScriptTypes;

// Everything the game loads from data before its first frame: the sorting layers, the
// prefabs, and the scenes 0 (the loader) and 1 (the level). AssetError at the first fault.
struct GameContent {
    SortingLayers layers;
    PrefabLibrary prefabs;
    std::vector<SceneAsset> scenes; // by index

    // Every image that the scenes and prefabs name, for loading them up front.
    std::vector<ImageRef> images() const;
};

GameContent loadGameContent(const Resources& resources, const ScriptTypes& types);

} // namespace engine
