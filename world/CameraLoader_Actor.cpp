/*
 * Sets up the loader camera's actor: it finds the animator, adds the behaviour component and
 * creates the two helpers that refer back to it. CameraLoader_AI then does the work through
 * animator() and onScreen.
 */
#include "world/CameraLoader_Actor.h"

#include "core/ComponentAI.h"
#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "world/CameraLoader_AI.h"
#include "world/CameraLoader_Setting.h"

namespace {

const bool registered = engine::registerScript<CameraLoader_Actor>("CameraLoader_Actor");

// Depth first: a child is tested before its own descendants, and those before the next child. The
// starting object itself is not tested.
engine::SceneObject* FirstAnimatorBelow(engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        engine::SceneObject* child = object.child(i);
        if (child->animator) return child;
        if (engine::SceneObject* found = FirstAnimatorBelow(*child)) return found;
    }
    return nullptr;
}

} // namespace

// Defined here because destroying the unique_ptr members needs the complete helper types, which
// the header only declares.
CameraLoader_Actor::CameraLoader_Actor() = default;
CameraLoader_Actor::~CameraLoader_Actor() = default;

engine::ClipAnimator* CameraLoader_Actor::animator() const {
    return animatorObject && animatorObject->animator ? &*animatorObject->animator : nullptr;
}

void CameraLoader_Actor::Setup() {
    animatorObject = FirstAnimatorBelow(object());
    // Must come before cameraLoader_AI->Setup, which returns without doing anything when the
    // component is absent.
    GameWorld().add<ComponentAI>(entity());
    cameraLoader_Setting = std::make_unique<CameraLoader_Setting>(this);
    cameraLoader_AI = std::make_unique<CameraLoader_AI>(this);
    cameraLoader_AI->Setup(entity());
}
