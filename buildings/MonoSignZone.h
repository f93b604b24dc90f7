#pragma once

#include <string>
#include <vector>

#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
}

// The flying level-up sign ("MonoSignZone"; field "goWithSprite": child paths indexed by zone
// number, entry 0 unused). All of them start hidden.
class MonoSignZone : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void onEnable() override { OffGo(); }

    std::vector<engine::SceneObject*> goWithSprite;

    void OffGo();
    // The zone's emblem, shown alone; null for a zone outside the list.
    engine::SceneObject* Show(int zone);
};
