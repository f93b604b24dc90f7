#include "core/GameWorld.h"

ecs::World& GameWorld() {
    static ecs::World world;
    return world;
}
