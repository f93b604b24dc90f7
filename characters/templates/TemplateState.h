#pragma once

#include "platform/ecs/Entity.h"

#include <functional>
#include <string_view>

// Game-state subscriptions of a template's entity, ended when the entity is released (not only
// at the scene's end, as bare UtilityChief subscriptions are): a coin is made for each harvest,
// and its watchers must not pile up over a long session.
namespace TemplateState {

// UtilityChief::ThisStateOn / AnyStateExceptForThis, tied to `entity`. The callback still runs
// only while the entity exists.
void ThisStateOn(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                 std::function<void()> callback);
void AnyStateExceptForThis(ecs::Entity entity, int stateGame, float timer, std::string_view description,
                           std::function<void()> callback);

} // namespace TemplateState
