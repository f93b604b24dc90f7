/*
 * Turns the phase of the current touch into the position, trail and collider of the controller
 * object. Setup caches the components that update switches and publishes the controller through
 * ID, where TapRules reads its drag flag.
 */
#include "core/input/ControllerMouseActor.h"

#include "core/ID.h"
#include "core/input/ScreenView.h"
#include "core/input/TouchInput.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<ControllerMouseActor>("ControllerMouseActor");

void ControllerMouseActor::Setup() {
    engine::SceneObject& o = object();
    // Each component is optional, so any of these pointers can be null and update tests them
    // before use.
    trailRenderer = o.trail ? &*o.trail : nullptr;
    coll = o.collider ? &*o.collider : nullptr;
    rbParent = (o.parent() && o.parent()->rigidBody) ? &*o.parent()->rigidBody : nullptr;
    ID::entityController = entity();
    ID::controllerMouseActor = this;
    enableUpdate(true);
}

void ControllerMouseActor::OnDestroyActor() {
    // If another controller has registered since, its entries in ID must survive the destruction
    // of this one.
    if (ID::controllerMouseActor != this) return;
    ID::controllerMouseActor = nullptr;
    ID::entityController = ID::kUnassigned;
}

void ControllerMouseActor::MoveToTouch() {
    object().setPosition(TouchInput::State().worldPoint(ScreenView::Current()));
}

void ControllerMouseActor::update(float) {
    auto trail = [this](bool on) {
        if (trailRenderer) trailRenderer->emitting = on;
    };
    auto collider = [this](bool on) {
        if (coll) coll->enabled = on;
    };
    switch (TouchInput::State().phase()) {
    case present::TouchPhase::Began:
        trail(false);
        onTouchToCHiefTrening = true;
        // Move before enabling the collider, or it would be switched on where the previous touch
        // ended.
        MoveToTouch();
        collider(true);
        break;
    case present::TouchPhase::Moved:
        touchPhaseMovedOn = true;
        MoveToTouch();
        trail(true);
        collider(true);
        break;
    case present::TouchPhase::Ended:
        touchPhaseMovedOn = false;
        trail(false);
        collider(false);
        if (rbParent) rbParent->velocity = {};
        break;
    // A stationary finger lands here, so the collider and the drag flag stay as they were.
    default: break;
    }
}
