#include "core/EntityWatchers.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"

namespace EntityWatchers {
namespace {

// Once per run: the listener outlives scene ends, like the world.
void InstallUnwatchOnRelease(ecs::World& world) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    world.onRelease([&world](ecs::Entity e) {
        ComponentEntityWatchers& watchers = world.record<ComponentEntityWatchers>(e);
        for (ecs::WatcherId id : watchers.ids) world.watchers().unwatch(id);
        watchers.ids.clear();
    });
}

} // namespace

void Keep(ecs::Entity entity, ecs::WatcherId id) {
    ecs::World& world = GameWorld();
    InstallUnwatchOnRelease(world);
    if (world.exists(entity))
        world.add<ComponentEntityWatchers>(entity).ids.push_back(id);
    else
        world.watchers().unwatch(id);
}

} // namespace EntityWatchers
