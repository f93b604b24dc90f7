#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// A window's text block ("MonoTxt"; fields "headers", "descriptionsSmall", "descriptionsBig",
// "okeys": paths of text objects, indexed by the window's opener). Every text is hidden at set-up
// and each time the object is enabled or disabled; the opener fills and shows the ones it needs.
class MonoTxt : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    void LetsShow(bool boolIn);

    std::vector<engine::SceneObject*> headers, descriptionsSmall, descriptionsBig, okeys;
};
