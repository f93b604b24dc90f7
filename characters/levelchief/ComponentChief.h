#pragma once

#include "platform/ecs/Entity.h"

#include <functional>

// The level chief's start hook. Reset on release: both actions empty.
struct ComponentChief {
    // What joining a worker does; the game adds no behaviour for it.
    std::function<void(ecs::Entity chief)> actionAddWorker;
    std::function<void(ecs::Entity chief)> legatStart;
};
