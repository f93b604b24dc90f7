#pragma once

#include "platform/ecs/Entity.h"

#include <algorithm>
#include <vector>

// The level chief's record of the level's zones: each building adds its entity when it starts.
// Reset on release: no zones.
struct ComponentChiefData {
    std::vector<ecs::Entity> zoneEntities;

    // A building that starts again is listed once.
    void AddZone(ecs::Entity zone) {
        if (std::find(zoneEntities.begin(), zoneEntities.end(), zone) == zoneEntities.end())
            zoneEntities.push_back(zone);
    }
};
