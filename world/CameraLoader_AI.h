#pragma once

#include "core/GenericActor.h"
#include "platform/ecs/Entity.h"

class CameraLoader_Actor;

// The loader camera's one behaviour, AI_Wait (not interruptible): fired as soon as `onScreen` is
// false (at once in a fresh scene), it covers and loads:
//   onScreen = true; "animOnScreen" plays from 25 % of the clip; after 0.2 s it waits while the
//   clip is still in that state (playing: our animator has no follow-on states, so a clip that
//   has played to its end has left it); then it goes to the level with HandleLoading as the
//   progress callback, and waits a frame at a time until the scene change ends it.
class CameraLoader_AI : public GenericActor<CameraLoader_Actor> {
public:
    using GenericActor::GenericActor;

    static constexpr float kCoverStart = 0.25f;
    static constexpr double kCoverWait = 0.2;

    // Builds the list and starts the start routine (one frame).
    void Setup(ecs::Entity entity);

    // The diagnostic line "  progress == {0} " on the log (a debug line).
    static void HandleLoading(float progress);
};
