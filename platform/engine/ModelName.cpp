/*
 * Recognises entity-template asset names by their prefix and reduces them to routine names.
 */
#include "platform/engine/ModelName.h"

namespace engine {

bool isModelAssetName(std::string_view assetName) { return assetName.size() > 6 && assetName.substr(0, 6) == "Model "; }

std::string modelRoutineName(std::string_view assetName) {
    std::string out;
    // Cutting five characters leaves the blank after "Model", which the loop drops with the
    // others.
    if (assetName.size() <= 5) return out;
    for (char c : assetName.substr(5))
        if (c != ' ') out.push_back(c);
    return out;
}

} // namespace engine
