#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/Watchers.h"

#include <vector>

// The watchers kept for an entity. Reset on release: none (they are unwatched first).
struct ComponentEntityWatchers {
    std::vector<ecs::WatcherId> ids;
};

// Value watchers tied to an entity: bare watchers live until the scene ends, these until their
// entity is released (a window opened again and again must not pile up watchers).
namespace EntityWatchers {

// Unwatches `id` when `entity` is released; at once when it no longer exists.
void Keep(ecs::Entity entity, ecs::WatcherId id);

} // namespace EntityWatchers
