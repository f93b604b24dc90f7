#pragma once

#include <string>

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
}
struct ParamsZoneBuilding;

// The friends panel of a building ("MonoFriendsBilding"; field "textNumFriends": child path).
class MonoFriendsBilding : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;

    engine::SceneObject* textNumFriends = nullptr;

    // "n/max" of the zone's friends, while `entity` exists.
    void ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param);
};
