#pragma once

#include "core/utils/Vec3.h"
#include "platform/ecs/Entity.h"

// What an entity caches of its scene object (UtilsComponent::SetCache).
//   properties.c0: world position x, y and 0 (the movement processors keep it current);
//   properties.c1: local scale x, y and 0;
//   properties.c2: the interface rectangle's origin x, y and 0, or (-1, -1, -1) without one;
//   properties.c3: (0, 0, 0).
struct Obj {
    ecs::Entity entity;
    Float3x4 properties;
    float rotation = 0; // world degrees about z: the engine's transforms turn about no other axis
};
