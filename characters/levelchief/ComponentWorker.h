#pragma once

#include "platform/ecs/Entity.h"

#include <functional>

// A level worker. `legat` builds its sector grid when ProcessorChiefWorkerGrid sees it join.
// Reset on release: state 0, no action.
struct ComponentWorker {
    int localStateLevel = 0;
    std::function<void(ecs::Entity worker)> legat;
};
