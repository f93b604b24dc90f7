#pragma once

#include "core/ActorMono.h"

#include <memory>

namespace engine {
class ClipAnimator;
class SceneObject;
} // namespace engine

class CameraLoader_Setting;
class CameraLoader_AI;

// The loader camera of a scene that leads into the level ("CameraLoader_Actor"): as soon as its
// scene runs, it plays the covering clip "animOnScreen" of the animator among its children and,
// once the clip has left that state, goes to the level (scene 1). It acts through its behaviour
// list (CameraLoader_AI), so its scene must run the scheduler (ProcessorAI).
class CameraLoader_Actor : public ActorMono {
public:
    CameraLoader_Actor();
    ~CameraLoader_Actor() override;

    // The first object below this one with an animator; null when there is none (then the level
    // is requested 0.2 s after the scene starts).
    engine::SceneObject* animatorObject = nullptr;
    engine::ClipAnimator* animator() const;
    bool onScreen = false; // the covering clip has started
    std::unique_ptr<CameraLoader_Setting> cameraLoader_Setting;
    std::unique_ptr<CameraLoader_AI> cameraLoader_AI;

protected:
    void Setup() override;
};
