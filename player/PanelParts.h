#pragma once

#include "platform/ecs/Entity.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}
class MonoUIButtonNoSignals;

// The parts of one of the player's panels by their path under the panel's root ("Sound/Label");
// null, or nothing done, when the panel or the part is gone.
namespace PanelParts {

engine::SceneObject* Part(ecs::Entity panel, std::string_view path);
void SetText(ecs::Entity panel, std::string_view path, const std::string& text);
MonoUIButtonNoSignals* ButtonAt(ecs::Entity panel, std::string_view path);

} // namespace PanelParts
