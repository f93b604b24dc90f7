/*
 * Ties watchers to the life of an entity: Keep records each id on the entity, and one release
 * listener per session unwatches them all when that entity goes.
 */
#include "core/EntityWatchers.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/session/Session.h"

namespace EntityWatchers {
namespace {

// Once per session: the listener outlives scene ends, like the world.
struct UnwatchOnRelease {
    bool installed = false;
};

void InstallUnwatchOnRelease(ecs::World& world) {
    bool& installed = Session::Current().Get<UnwatchOnRelease>().installed;
    // A second listener would only repeat the same unwatching, so later Keep calls stop here.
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
