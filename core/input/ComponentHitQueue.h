#pragma once

#include <functional>

#include "platform/ecs/Entity.h"

// A pending tap on an entity, waiting for ProcessorHit to choose one hit per touch. Reset on
// release: no action.
struct ComponentHitQueue {
    std::function<void(ecs::Entity)> action;
    bool onHighPriority = false; // characters in front (helicopters) win over everything else
};
