/*
 * Runs a button's unlock countdown as a single routine. onEnable saves the label's text and starts
 * the routine, which ends by unlocking the button; the other hooks stop it through the shared
 * handle, so two countdowns never write to the label at once.
 */
#include "ui/buttons/MonoButtonLockTimer.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoButtonLockTimer>("MonoButtonLockTimer");

void MonoButtonLockTimer::configure(const engine::Fields& fields) {
    timer = fields.get<int>("timer", 0);
    fields.object("textButton", textButton);
}

void MonoButtonLockTimer::awake() {
    if (object().button) button = &*object().button;
}

void MonoButtonLockTimer::setup() {
    if (object().activeInHierarchy() && button) button->interactable = false;
    GameWorld().stop(handleCoroutine);
}

void MonoButtonLockTimer::onEnable() {
    GameWorld().stop(handleCoroutine);
    // Saved before the label is cleared, or the blank would be what is restored later.
    originalTxt = (textButton && textButton->text) ? textButton->text->text : std::string();
    SetLabel("");
    handleCoroutine = GameWorld().run(Countdown(timer));
}

void MonoButtonLockTimer::onDisable() {
    GameWorld().stop(handleCoroutine);
    // Needed because a stopped routine no longer reaches its own restoring line.
    SetLabel(originalTxt);
}

void MonoButtonLockTimer::onDestroy() { GameWorld().stop(handleCoroutine); }

// The routine is stopped when the object is disabled or destroyed, so `this` outlives it.
ecs::Routine MonoButtonLockTimer::Countdown(int n) {
    co_await ecs::WaitSeconds{kFirstShow};
    // With a timer of 0 or less the loop is skipped and the button unlocks after the first 0.03 s.
    while (n > 0) {
        SetLabel(std::to_string(n));
        co_await ecs::WaitSeconds{1};
        --n;
    }
    if (button) button->interactable = true;
    SetLabel(originalTxt);
}

void MonoButtonLockTimer::SetLabel(const std::string& text) {
    if (textButton && textButton->text) textButton->text->text = text;
}
