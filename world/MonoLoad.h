#pragma once

#include "core/ID.h"
#include "core/LoadGame1.h"
#include "platform/ecs/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

#include <string>

// The loading screen of the first scene: it starts the load of the level and shows its
// progress; the level's start routine (LoadGame1) then fills the rest of the bar, plays
// "animOffScreen", switches the main camera on and its own camera off. The object is kept on load
// so it lives on into the level. Registers itself as ID::monoLoad.
//
// Scene fields (paths): "image" the bar (a screen image; its fill shows progress), "animator"
// the object with the clips "animOnScreen" and "animOffScreen" ("" for this one), "selfCamera"
// the loading screen's own camera (these three below this object); "mainCamera" the level's main
// camera object, a path from the scene root, looked up when it is switched on.
class MonoLoad final : public engine::Script, public LoadGame1View {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onDestroy() override;

    // The scene load's share of the bar: fill = progress × 0.5.
    void HandleLoading(float progress);

    void SetLoadingFill(float fill) override;
    void PlayLoadingAnimation(std::string_view clip) override;
    void ActivateMainCamera() override;
    void DeactivateLoaderCamera() override;

    float fill() const;

private:
    static ecs::Routine LoadLevel(engine::Scene* scene, engine::ObjectId self);

    std::string mainCameraPath_;
    engine::SceneObject* image_ = nullptr;
    engine::SceneObject* animator_ = nullptr;
    engine::SceneObject* selfCamera_ = nullptr;
};

namespace ID {
inline constexpr SessionPointer<MonoLoad> monoLoad{};
}
