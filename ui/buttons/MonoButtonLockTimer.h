#pragma once

#include "platform/ecs/Routine.h"
#include "platform/engine/Script.h"

#include <string>

namespace engine {
struct Button;
class SceneObject;
} // namespace engine

// A button that unlocks after a countdown ("MonoButtonLockTimer"; fields "timer" (seconds) and
// "textButton" (path of the label)). It is locked at set-up. Each time it is enabled it shows
// timer, timer − 1 … 1 on its label, one a second after a first 0.03 s, then unlocks and puts the
// label's own text back: with timer 3 it unlocks 3.03 s after being enabled. Disabling stops the
// countdown and restores the label; a button not yet unlocked stays locked until a countdown ends.
class MonoButtonLockTimer : public engine::Script {
public:
    static constexpr double kFirstShow = 0.03;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    int timer = 0;
    engine::Button* button = nullptr;
    engine::SceneObject* textButton = nullptr;
    ecs::RoutineHandle handleCoroutine;
    std::string originalTxt;

private:
    ecs::Routine Countdown(int n);
    void SetLabel(const std::string& text);
};
