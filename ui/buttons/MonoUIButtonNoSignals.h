#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"
#include "ui/buttons/Legat.h"

namespace engine {
struct Button;
}

// A button inside a banner ("MonoUIButtonNoSignals"): calls its `legat` at once, with no
// delivery delay; its opener sets legat when the banner has grown. Field: "onlyOnMouseDown".
// The click starts the press animation, then legat(none, none) runs at once and legat2(none,
// none) when the animation ends. With onlyOnMouseDown the press (as the touch begins) calls
// legat, without animation, and the click does nothing.
class MonoUIButtonNoSignals : public engine::Script {
public:
    static constexpr float kPressFactor = 1.3f;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onDestroy() override;

    void OnButtonLegat();
    void OnMouseDown();
    void EnableButton();
    void DisableButton();

    engine::Vec2 startScale{1, 1};
    ecs::RoutineHandle handleCoroutine;
    engine::Button* button = nullptr;
    Legat legat;
    Legat legat2;
    bool onlyOnMouseDown = false;
};
