#pragma once

#include <functional>
#include <optional>

#include "platform/ecs/Routine.h"
#include "platform/engine/SceneObject.h"

// Short movements of scene objects of the live level, counted in scaled frame time. Objects are
// named by id, so one destroyed meanwhile simply ends its movement (and `done` is not called).
namespace BuildingMotion {

// Local scale from `from` to `to` over `seconds`.
ecs::RoutineHandle Scale(engine::ObjectId object, engine::Vec2 from, engine::Vec2 to, float seconds,
                         std::function<void()> done = {});
// World position to `to` in `seconds`: a straight line, or a quadratic curve through `control`.
ecs::RoutineHandle Fly(engine::ObjectId object, engine::Vec2 to, float seconds, std::optional<engine::Vec2> control,
                       std::function<void()> done = {});
// Turns the object at a constant speed until it is gone or the handle is stopped.
ecs::RoutineHandle Spin(engine::ObjectId object, float degreesPerSecond);
// A ballistic throw: starts at `velocity` (units per second), falls with the scene's gravity
// scaled by `gravityScale`, stops after `seconds`.
ecs::RoutineHandle Throw(engine::ObjectId object, engine::Vec2 velocity, float gravityScale, float seconds,
                         std::function<void()> done = {});

// Whether a Fly or Throw of the object is under way.
bool IsMoving(engine::ObjectId object);

} // namespace BuildingMotion
