#pragma once

#include "platform/engine/SceneAsset.h"
#include "platform/engine/Sorting.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {

class ScriptTypes;

// Readers of the data formats of docs/scene-format.md. Each throws AssetError naming the file
// and the field at the first fault: a missing file, bad JSON, an unknown or mistyped field, an
// unknown sorting layer, script type or prefab, a script whose fields it rejects.

// A JSON file, or AssetError.
nlohmann::json readJsonFile(const std::string& file);

SortingLayers loadSortingLayers(const std::string& file);

// Every *.json file of the folder, one prefab each, by its identifier.
PrefabLibrary loadPrefabs(const std::string& folder, const ScriptTypes& types, const SortingLayers& layers);

// Objects may start from a prefab of `prefabs` ("prefab": "Model Building").
SceneAsset loadScene(const std::string& file, const ScriptTypes& types, const SortingLayers& layers,
                     const PrefabLibrary* prefabs = nullptr);

} // namespace engine
