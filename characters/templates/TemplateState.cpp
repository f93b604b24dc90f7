/*
 * Wraps the two UtilityChief subscriptions in the same way: the callback gets an existence check,
 * and the resulting watcher is handed to EntityWatchers under the same entity.
 */
#include "characters/templates/TemplateState.h"

#include "core/EntityWatchers.h"
#include "core/GameWorld.h"
#include "core/UtilityChief.h"
#include "platform/ecs/World.h"

namespace TemplateState {
namespace {

std::function<void()> WhileExists(ecs::Entity entity, std::function<void()> callback) {
    // The check is made at each call, not when subscribing, so a call that comes after the entity
    // has gone does nothing. The closure owns the callback, which therefore outlives the
    // subscribing function.
    return [entity, callback = std::move(callback)] {
        if (GameWorld().exists(entity)) callback();
    };
}

} // namespace

void ThisStateOn(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                 std::function<void()> callback) {
    EntityWatchers::Keep(entity, UtilityChief::ThisStateOn(entity, stateGame, timer, description,
                                                           WhileExists(entity, std::move(callback))));
}

void AnyStateExceptForThis(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                           std::function<void()> callback) {
    EntityWatchers::Keep(entity, UtilityChief::AnyStateExceptForThis(entity, stateGame, timer, description,
                                                                     WhileExists(entity, std::move(callback))));
}

} // namespace TemplateState
