#pragma once

#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}

// Four single texts that code fills ("MonoText"; fields "header", "okey", "descriptionSmall",
// "descriptionBig"): emptied at set-up and each time the object is enabled or disabled.
class MonoText : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    // With false, empties each text present; with true, nothing.
    void LetsShow(bool boolIn);

    engine::SceneObject* header = nullptr;
    engine::SceneObject* okey = nullptr;
    engine::SceneObject* descriptionSmall = nullptr;
    engine::SceneObject* descriptionBig = nullptr;
};
