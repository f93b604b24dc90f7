#pragma once

#include <string>

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

namespace engine {
struct Text;
}
struct ParamsZoneBuilding;

// The friends panel of a building ("MonoFriendsBilding"; field "textNumFriends": child path).
class MonoFriendsBilding : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

    engine::Text* textNumFriends = nullptr;

    // "n/max" of the zone's friends, while `entity` exists.
    void ObserverUI(ecs::Entity entity, const ParamsZoneBuilding* param);

private:
    // The panel starts hidden (awoken only when first shown): its text is also found on use.
    void Bind();
    std::string textPath_;
};
