/*
 * Plays a button's press as one routine that looks the object up anew after the wait.
 */
#include "ui/buttons/ButtonPress.h"

#include "core/Level.h"
#include "platform/engine/Scene.h"

namespace ButtonPress {
namespace {

engine::SceneObject* Find(engine::ObjectId id) { return Level::scene ? Level::scene->find(id) : nullptr; }

} // namespace

ecs::Routine Animate(engine::ObjectId object, engine::Vec2 startScale, float factor, std::function<void()> after) {
    // Computed from startScale, not from the current scale, so a restarted press does not add up.
    if (engine::SceneObject* o = Find(object)) o->localScale = startScale * factor;
    co_await ecs::WaitSeconds{kPressSeconds};
    if (engine::SceneObject* o = Find(object)) o->localScale = startScale;
    if (after) after();
}

} // namespace ButtonPress
