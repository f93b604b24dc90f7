#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// A group of child objects ("MonoGo"; field "goList": paths, indexed by the openers), all
// deactivated at set-up.
class MonoGo : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;

    // Each object in order: a scene actor without a live entity is bound to a new one first,
    // then the object is switched.
    void ShowAllGO(bool boolIn);

    std::vector<engine::SceneObject*> goList;
};

namespace MonoGoAccessories {
// Switches `go`, then binds it to a new entity when it is a scene actor without a live one.
void SetActiveGO(engine::SceneObject* go, bool boolIn);
} // namespace MonoGoAccessories
