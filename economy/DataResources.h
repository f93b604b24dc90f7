#pragma once
#include "platform/session/SessionAccess.h"
#include <memory>
#include <string>
#include <vector>

// Names of the assets that the camera overlay uses (loaded through the platform by name).
struct DataResources {
    std::string material = "overlayMaterial";
    std::string mask = "overlayMask";
    std::string shader = "overlayShader";
    std::vector<std::string> sprites;

    // Nothing to restore: the object has no saved state.
    void Setup() {}

    static constexpr SessionOwned<DataResources> Use{};
};
