#pragma once

#include <cstdint>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
} // namespace engine

// The level-up tablet of a building ("MonoLevelBuildingLevelUp"). Fields, child paths:
// "textLvl", "textPriceNextLevel" (texts), "image" (the segment fill, a screen image), "srCoin",
// "srADS" (the coin and the advert icons, sprites).
class MonoLevelBuildingLevelUp : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;

    engine::SceneObject* textLvl = nullptr;
    engine::SceneObject* textPriceNextLevel = nullptr;
    engine::SceneObject* image = nullptr;
    engine::SceneObject* srCoin = nullptr;
    engine::SceneObject* srADS = nullptr;

    void SetProgress(float cur, float max);
    // Redraws on every level change (with the segment fill) and on every game-state change
    // (without it), while `entity` exists.
    void ObserverUI(ecs::Entity entity, int z);
    // One redraw; `onLevelChange` selects the level-change variant.
    void Redraw(int z, bool onLevelChange);
};
