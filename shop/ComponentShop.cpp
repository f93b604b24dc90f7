#include "shop/ComponentShop.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"

void ComponentShop::ClearEnts() {
    // A copy: releasing a view may reach back into this list.
    const std::vector<ecs::Entity> items = std::move(entsItems);
    entsItems.clear();
    for (ecs::Entity item : items)
        if (GameWorld().exists(item)) GameWorld().release(item);
}
