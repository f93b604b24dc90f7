#include "characters/templates/TemplateState.h"

#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "platform/ecs/World.h"

namespace TemplateState {
namespace {

// Once per run: the listener outlives scene ends, like the world.
void InstallUnwatchOnRelease(ecs::World& world) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    world.onRelease([&world](ecs::Entity e) {
        ComponentStateWatchers& watchers = world.record<ComponentStateWatchers>(e);
        for (ecs::WatcherId id : watchers.ids) world.watchers().unwatch(id);
        watchers.ids.clear();
    });
}

std::function<void()> WhileExists(ecs::Entity entity, std::function<void()> callback) {
    return [entity, callback = std::move(callback)] {
        if (GameWorld().exists(entity)) callback();
    };
}

void Keep(ecs::Entity entity, ecs::WatcherId id) {
    ecs::World& world = GameWorld();
    InstallUnwatchOnRelease(world);
    if (world.exists(entity))
        world.add<ComponentStateWatchers>(entity).ids.push_back(id);
    else
        world.watchers().unwatch(id);
}

} // namespace

void ThisStateOn(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                 std::function<void()> callback) {
    Keep(entity, UtilityChief::ThisStateOn(entity, stateGame, timer, description,
                                           WhileExists(entity, std::move(callback))));
}

void AnyStateExceptForThis(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                           std::function<void()> callback) {
    Keep(entity, UtilityChief::AnyStateExceptForThis(entity, stateGame, timer, description,
                                                     WhileExists(entity, std::move(callback))));
}

} // namespace TemplateState
