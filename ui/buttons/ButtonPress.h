#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/SceneObject.h"

#include <functional>

// The press animation of the button widgets: the object's scale jumps to startScale × factor
// and returns after kPressSeconds; then `after` runs (when set). The object is held by id, so
// an object destroyed meanwhile is not touched.
namespace ButtonPress {

constexpr double kPressSeconds = 0.07;

ecs::Routine Animate(engine::ObjectId object, engine::Vec2 startScale, float factor, std::function<void()> after = {});

} // namespace ButtonPress
