#pragma once

#include "platform/ecs/Entity.h"

#include <vector>

// Entities an entity keeps track of: one in `oneEnt` (the helicopter set's current helicopter),
// more in `ents`. Reset on release: both empty.
struct ComponentEnts {
    ecs::Entity oneEnt;
    std::vector<ecs::Entity> ents;
};
