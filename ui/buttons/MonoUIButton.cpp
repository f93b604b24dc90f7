/*
 * Turns touches on a button into SignalUIButton messages for the entity it belongs to. awake wires
 * both engine events, and onlyOnMouseDown decides which handler acts, so a touch does not send
 * twice. Both handlers end in Send, which finds the entity through the nearest bound ancestor.
 */
#include "ui/buttons/MonoUIButton.h"

#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/ButtonPress.h"
#include "ui/buttons/SignalUIButton.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoUIButton>("MonoUIButton");

// The walk starts at the object itself, so a directly bound button is its own actor. Null when
// nothing up to the root is bound.
engine::SceneObject* BoundAncestor(engine::SceneObject* o) {
    for (; o; o = o->parent())
        if (!EntityObjects::EntityOf(*o).isNone()) return o;
    return nullptr;
}
} // namespace

void MonoUIButton::configure(const engine::Fields& fields) {
    fields.object("textButton", textButton);
    chosenOne = fields.get<bool>("chosenOne", false);
    onlyOnMouseDown = fields.get<bool>("onlyOnMouseDown", false);
}

void MonoUIButton::awake() {
    if (object().button) {
        button = &*object().button;
        button->onPress = [this] { OnMouseDown(); };
        button->onClick = [this] { OnButton(); };
    }
}

void MonoUIButton::setup() {
    startScale = object().localScale;
    actor = BoundAncestor(&object());
}

void MonoUIButton::onDestroy() {
    GameWorld().stop(handleCoroutine);
    // The stopped routine may have left the object at 1.3 times its scale.
    object().localScale = startScale;
}

void MonoUIButton::OnButton() {
    if (onlyOnMouseDown) return;
    GameWorld().stop(handleCoroutine);
    handleCoroutine = GameWorld().run(ButtonPress::Animate(object().id(), startScale, kPressFactor));
    // Sent at once, without waiting for the animation.
    Send();
}

void MonoUIButton::OnMouseDown() {
    if (!onlyOnMouseDown) return;
    Send();
}

void MonoUIButton::Send() {
    // A pooled object gets a new entity each time it is spawned: look it up at the tap.
    if (!actor || actor->destroyed()) actor = BoundAncestor(&object());
    // Without a bound ancestor the signal still goes out, carrying the none handle.
    ecs::Entity e = actor ? EntityObjects::EntityOf(*actor) : ecs::kNoEntity;
    GameWorld().send(SignalUIButton{e, chosenOne});
}

void MonoUIButton::ShowButton(bool switchBool) {
    // The flag stands for all three parts: if other code changes it alone, a call with the same
    // value leaves image and label untouched.
    if (!button || button->interactable == switchBool) return;
    WidgetParts::SetImageEnabled(object(), switchBool);
    button->interactable = switchBool;
    WidgetParts::SetTextEnabled(textButton, switchBool);
}
