/*
 * Leads a click through the press animation to two actions set by the caller, and switches the
 * button's parts on and off. setup records the resting scale that each press starts from and
 * returns to, so it has to run before the first click.
 */
#include "ui/buttons/MonoButtonTrue.h"

#include "core/GameWorld.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/ButtonPress.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoButtonTrue>("MonoButtonTrue");

void MonoButtonTrue::configure(const engine::Fields& fields) {
    fields.object("textInButton", textInButton);
    fields.object("iconInButton", iconInButton);
}

void MonoButtonTrue::awake() {
    if (object().button) {
        button = &*object().button;
        button->onClick = [this] { OnButtonAction(); };
    }
}

void MonoButtonTrue::setup() {
    startScale = object().localScale;
    // Hidden as a whole: a label left on would float where no button shows.
    Show(false);
}

void MonoButtonTrue::onDestroy() {
    // The waiting routine's callback captures `this`, so it must not run after destruction.
    GameWorld().stop(press_);
    action = nullptr;
    action2 = nullptr;
}

void MonoButtonTrue::OnButtonAction() {
    // A second click within 0.07 s stops the first routine before its actions run, so the pair of
    // clicks runs them once.
    GameWorld().stop(press_);
    press_ = GameWorld().run(ButtonPress::Animate(object().id(), startScale, kPressFactor, [this] {
        // Copies: an action may clear or replace both.
        auto first = action, second = action2;
        if (first) first();
        if (second) second();
    }));
}

void MonoButtonTrue::Show(bool mark) {
    WidgetParts::SetImageEnabled(object(), mark);
    if (button) button->interactable = mark;
    WidgetParts::SetTextEnabled(textInButton, mark);
    // SetImageEnabled takes a reference, so the optional icon is tested first.
    if (iconInButton) WidgetParts::SetImageEnabled(*iconInButton, mark);
}

void MonoButtonTrue::ShowImageButton(bool mark) { WidgetParts::SetImageEnabled(object(), mark); }

void MonoButtonTrue::Interactable(bool mark) {
    if (button) button->interactable = mark;
    // Only the label and icon are dimmed; the button's own image is left as it is.
    const float alpha = mark ? 1.0f : kDimmedAlpha;
    if (textInButton) WidgetParts::SetAlpha(*textInButton, alpha);
    if (iconInButton) WidgetParts::SetAlpha(*iconInButton, alpha);
}
