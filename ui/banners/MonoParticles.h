#pragma once

#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}

// A banner's trail ("MonoParticles"; field "trailRenderer": path of an object with a trail, may
// be absent): off at set-up and each time the object is enabled or disabled.
class MonoParticles : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;

    void LetsShow(bool boolIn);

    engine::SceneObject* trailRenderer = nullptr;
};
