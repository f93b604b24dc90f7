#pragma once

#include "platform/ecs/Entity.h"

#include <vector>

// The shop panel's own state. Reset on release: tab 0, no item views.
struct ComponentShop {
    int bookmarkActive = 0; // the open tab, 0 to 4
    // The item views on the shelf, owned by the panel.
    std::vector<ecs::Entity> entsItems;

    // Releases every item view that still exists and empties the list.
    void ClearEnts();
};
