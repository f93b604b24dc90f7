#pragma once

#include "platform/ecs/Entity.h"

#include <vector>

// The workers whose sector grids the chief's level carries. Reset on release: none.
struct ComponentGridChief {
    std::vector<ecs::Entity> workers;

    void Initialization() { workers.clear(); }
};
