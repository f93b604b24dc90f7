#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class MonoButtonTrue;

// A list of window buttons shown and hidden together ("MonoButtons"; field "buttons": paths of
// objects carrying MonoButtonTrue).
class MonoButtons : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

    void Show(bool boolIn);

    std::vector<MonoButtonTrue*> buttons;

private:
    std::vector<engine::SceneObject*> objects_;
};
