/*
 * Recognises the touch, reads the drag flag and builds hit actions.
 */
#include "core/input/TapRules.h"

#include "core/ID.h"
#include "core/UtilsProcessor.h"
#include "core/input/ControllerMouseActor.h"
#include "platform/engine/SceneObject.h"

namespace TapRules {

bool IsTouch(const engine::SceneObject& other) { return other.tag == "GameController"; }

bool Dragging() { return ID::controllerMouseActor && ID::controllerMouseActor->touchPhaseMovedOn; }

// The lambda copies `name`, so the action can be stored and run after Fire has returned.
std::function<void(ecs::Entity)> Fire(TypeEnumAI name) {
    return [name](ecs::Entity hit) { UtilsProcessor::EnableBeh(hit, name); };
}

} // namespace TapRules
