#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// A window's text block of another shape ("MonoTxtTrue"; fields "headers", "descriptions",
// "txtButtons"): hidden at set-up and each time the object is enabled or disabled.
class MonoTxtTrue : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    void Show(bool boolIn);

    std::vector<engine::SceneObject*> headers, descriptions, txtButtons;
};
