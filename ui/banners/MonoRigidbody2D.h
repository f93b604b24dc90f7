#pragma once

#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// Bodies of a window that only move while shown ("MonoRigidbody2D"; field "rigidbodys": paths
// of objects with a rigid body): not simulated at set-up and each time the object is enabled
// or disabled.
class MonoRigidbody2D : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    void LetsShow(bool boolIn);

    std::vector<engine::SceneObject*> rigidbodys;
};
