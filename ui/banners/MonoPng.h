#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// A banner's or window's picture group ("MonoPng"; fields "images", "sprites", "imagesBig":
// paths, indexed by the openers). Everything is hidden at set-up and each time the object is
// enabled or disabled, so a pooled banner shows nothing of its last showing.
class MonoPng : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    // images, then imagesBig, then sprites.
    void LetsShow(bool boolIn);

    std::vector<engine::SceneObject*> images, sprites, imagesBig;
};
