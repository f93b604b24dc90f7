#pragma once

#include <cstdint>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/engine/Script.h"

namespace engine {
class SceneObject;
struct Text;
struct ScreenImage;
} // namespace engine

// The level-up tablet of a building ("MonoLevelBuildingLevelUp"). Fields, child paths:
// "textLvl", "textPriceNextLevel" (texts), "image" (the segment fill, a screen image), "srCoin",
// "srADS" (the coin and the advert icons, sprites).
class MonoLevelBuildingLevelUp : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

    engine::Text* textLvl = nullptr;
    engine::Text* textPriceNextLevel = nullptr;
    engine::ScreenImage* image = nullptr;
    engine::SceneObject* srCoin = nullptr;
    engine::SceneObject* srADS = nullptr;

    void SetProgress(float cur, float max);
    // Redraws on every level change (with the segment fill) and on every game-state change
    // (without it), while `entity` exists.
    void ObserverUI(ecs::Entity entity, int z);
    // One redraw; `onLevelChange` selects the level-change variant.
    void Redraw(int z, bool onLevelChange);

private:
    // The tablet starts hidden, and a hidden object is awoken only when first shown, so its
    // parts are also found on the first redraw.
    void Bind();
    std::string paths_[5];
    bool bound_ = false;
};
