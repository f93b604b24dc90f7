#pragma once

#include "core/ActorMono.h"
#include "platform/engine/Collider.h"
#include "platform/engine/RigidBody.h"
#include "platform/engine/Trail.h"

// The touch controller: follows the first touch in world space and carries the small trigger
// collider whose overlaps are taps (its object has the engine tag "GameController"). One per
// level, registered in ID::entityController and ID::controllerMouseActor. It steps once per
// frame, before the processors, from TouchInput's touch converted by the main camera:
//   began   trail off, onTouchToCHiefTrening set, moved to the touch point, collider on
//   moved   touchPhaseMovedOn set, moved to the touch point, trail on, collider on
//   ended   touchPhaseMovedOn cleared, trail and collider off, the parent body stopped
//   other phases, or no touch: nothing
// Scene data: a trigger collider and a trail on the object, a rigid body on its parent.
class ControllerMouseActor : public ActorMono {
public:
    bool onTouchToCHiefTrening = false; // read (and cleared) by the tutorial
    bool touchPhaseMovedOn = false;     // the finger is dragging
    engine::Trail* trailRenderer = nullptr;
    engine::Collider* coll = nullptr;
    engine::RigidBody* rbParent = nullptr;

    void update(float dt) override;

protected:
    void Setup() override;
    void OnDestroyActor() override;

private:
    void MoveToTouch();
};
