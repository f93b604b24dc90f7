/*
 * Runs callbacks bound to the button itself instead of sending a signal. A click calls `legat` at
 * once and `legat2` after the press animation; in press mode only `legat` runs. Both receive none
 * handles, so a handler must capture whatever it acts on.
 */
#include "ui/buttons/MonoUIButtonNoSignals.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/ButtonPress.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoUIButtonNoSignals>("MonoUIButtonNoSignals");

// Through a copy: the handler may clear or replace the slot it was called from.
void Call(const Legat& slot) {
    Legat copy = slot;
    // An empty slot does nothing, so setting it to null is enough to unbind a handler.
    if (copy) copy(ecs::kNoEntity, ecs::kNoEntity);
}
} // namespace

void MonoUIButtonNoSignals::configure(const engine::Fields& fields) {
    onlyOnMouseDown = fields.get<bool>("onlyOnMouseDown", false);
}

void MonoUIButtonNoSignals::awake() {
    if (!object().button) return;
    button = &*object().button;
    button->onPress = [this] { OnMouseDown(); };
    button->onClick = [this] { OnButtonLegat(); };
}

void MonoUIButtonNoSignals::setup() { startScale = object().localScale; }

void MonoUIButtonNoSignals::onDestroy() {
    GameWorld().stop(handleCoroutine);
    // A stopped animation no longer restores the scale itself.
    object().localScale = startScale;
}

void MonoUIButtonNoSignals::OnButtonLegat() {
    if (onlyOnMouseDown) return;
    // A click during the animation drops the pending `legat2` call of the click before; `legat`
    // has run for both.
    GameWorld().stop(handleCoroutine);
    // legat2 is read when the animation ends: whatever is bound then runs.
    handleCoroutine =
        GameWorld().run(ButtonPress::Animate(object().id(), startScale, kPressFactor, [this] { Call(legat2); }));
    // Called after the handle is stored, so a handler that destroys the button lets onDestroy stop
    // the new routine.
    Call(legat);
}

void MonoUIButtonNoSignals::OnMouseDown() {
    if (onlyOnMouseDown) Call(legat);
}

void MonoUIButtonNoSignals::EnableButton() {
    // Set without testing the current state, so the image follows even when the flag already
    // matches.
    WidgetParts::SetImageEnabled(object(), true);
    if (button) button->interactable = true;
}

void MonoUIButtonNoSignals::DisableButton() {
    WidgetParts::SetImageEnabled(object(), false);
    if (button) button->interactable = false;
}
