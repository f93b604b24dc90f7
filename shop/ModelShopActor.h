#pragma once

#include "core/ID.h"
#include "platform/engine/Script.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// The shop panel's scene parts ("ModelShopActor"; fields "storeShelf", "storeContent": paths).
// storeShelf[0] is the parent of the item views (a MonoGridLayout that lays them out);
// storeContent[0] is the scrolling list (a MonoScrollView) whose content height fits the items.
class ModelShopActor : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void onDestroy() override;

    // The content height of the list, in world units.
    void SetContentHeight(float height);
    float ContentHeight() const;

    std::vector<engine::SceneObject*> storeShelf, storeContent;
};

namespace ID {
inline constexpr SessionPointer<ModelShopActor> ActorModelShop{};
}
