#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"

namespace engine {
struct Button;
class SceneObject;
} // namespace engine

// The button of a button entity ("MonoUIButton" in scene data). A tap sends SignalUIButton for
// the entity bound to `actor` (the nearest object upwards that is bound to an entity); the game
// reacts ProcessorUIButton::kDelay later. Fields: "textButton" (path of an optional label),
// "chosenOne", "onlyOnMouseDown".
//
// With onlyOnMouseDown the press handler (the engine button's press, as the touch begins) sends
// the signal without animation and the click handler does nothing; otherwise the click (a touch
// that ends on the button it began on) starts the press animation and sends the signal.
class MonoUIButton : public engine::Script {
public:
    static constexpr float kPressFactor = 1.3f;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onDestroy() override;

    void OnButton();
    void OnMouseDown();
    // Nothing when the button's interactable state already is `switchBool`; else image,
    // interactable flag and label together.
    void ShowButton(bool switchBool);

    engine::Vec2 startScale{1, 1};
    ecs::RoutineHandle handleCoroutine;
    engine::SceneObject* actor = nullptr;
    engine::Button* button = nullptr;
    engine::SceneObject* textButton = nullptr;
    bool chosenOne = false;
    bool onlyOnMouseDown = false;

private:
    void Send();
};
