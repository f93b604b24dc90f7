/*
 * Switches a list of banner buttons as one group and hands out their handler widgets by index.
 * Set-up, enabling and disabling all end in Show(false), so whoever opens a banner must call
 * Show(true) after those hooks.
 */
#include "ui/buttons/MonoButton.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"

// Const gives internal linkage, so other widgets can use the same name.
const bool registered = engine::registerScript<MonoButton>("MonoButton");

void MonoButton::configure(const engine::Fields& fields) { fields.objects("buttons", buttons); }

void MonoButton::setup() { Show(false); }
void MonoButton::onEnable() { Show(false); }
void MonoButton::onDisable() { Show(false); }

void MonoButton::Show(bool boolIn) {
    for (engine::SceneObject* b : buttons) {
        // Null entries are skipped, not removed, so NoSignals can count by list position.
        if (!b) continue;
        WidgetParts::SetImageEnabled(*b, boolIn);
        if (b->button) b->button->interactable = boolIn;
        for (size_t i = 0; i < b->childCount(); ++i) WidgetParts::SetTextEnabled(b->child(i), boolIn);
    }
}

MonoUIButtonNoSignals* MonoButton::NoSignals(size_t index) const {
    if (index >= buttons.size() || !buttons[index]) return nullptr;
    return buttons[index]->script<MonoUIButtonNoSignals>();
}
