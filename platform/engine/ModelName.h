#pragma once

#include <string>
#include <string_view>

namespace engine {

// Entity-template assets are named "Model " and the template's name with blanks between words.
bool isModelAssetName(std::string_view assetName);

// The template routine an asset selects: the name without its first five characters and without
// blanks ("Model Level Chief" → "LevelChief", "Model Model Coin" → "ModelCoin").
std::string modelRoutineName(std::string_view assetName);

} // namespace engine
