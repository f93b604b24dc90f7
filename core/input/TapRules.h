#pragma once

#include <functional>

#include "core/TypeEnumAI.h"
#include "platform/ecs/Entity.h"

namespace engine {
class SceneObject;
}

// What every tappable object asks when a collider meets its own.
namespace TapRules {

// Only the touch controller's collider (engine tag "GameController") counts as a tap.
bool IsTouch(const engine::SceneObject& other);
// The finger is dragging (the controller's touchPhaseMovedOn); false without a controller.
bool Dragging();
// A hit action that fires `name` on the hit entity, with no other entity.
std::function<void(ecs::Entity)> Fire(TypeEnumAI name);

} // namespace TapRules
