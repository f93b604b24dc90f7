#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"

#include <functional>

namespace engine {
struct Button;
class SceneObject;
} // namespace engine

// A button inside a window such as the shop or the region map ("MonoButtonTrue"). It starts
// hidden (image off, not interactable) until Show(true). A click grows it to 1.22 × its scale
// for 0.07 s, then calls `action` and `action2` (each when set). Fields: "textInButton",
// "iconInButton" (paths of an optional label and icon).
class MonoButtonTrue : public engine::Script {
public:
    static constexpr float kPressFactor = 1.22f;
    static constexpr float kDimmedAlpha = 0.3f;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onDestroy() override;

    void OnButtonAction();
    // Image, interactable flag, label and icon together (each when present).
    void Show(bool mark);
    void ShowImageButton(bool mark);
    // The interactable flag; label and icon at alpha 1 or kDimmedAlpha, their colour kept.
    void Interactable(bool mark);

    engine::SceneObject* textInButton = nullptr;
    engine::SceneObject* iconInButton = nullptr;
    std::function<void()> action;
    std::function<void()> action2;
    engine::Vec2 startScale{1, 1};
    engine::Button* button = nullptr;

private:
    ecs::RoutineHandle press_;
};
