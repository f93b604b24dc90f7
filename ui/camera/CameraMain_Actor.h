#pragma once

#include "core/ActorMono.h"
#include "core/ID.h"

// The main camera's scene object, with its entity template "CameraMain" (scene data: model
// "Model Camera Main"). At set-up it registers as ID::actorCameraMain and as the camera of every
// screen conversion (ScreenView). The template tags the entity TypeCamera and gives it
// ComponentCamera, whose legat switches the camera on when ProcessorCamera sees the entity join.
// The object starts inactive: the level start routine activates it once the loading bar is full.
class CameraMain_Actor : public ActorMono {
protected:
    void Setup() override;
    void OnDestroyActor() override;
};

namespace ID {
inline constexpr SessionPointer<CameraMain_Actor> actorCameraMain{};
}
