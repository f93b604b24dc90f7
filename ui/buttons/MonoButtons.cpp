/*
 * Passes one Show call on to a list of window buttons. awake resolves the widgets from the
 * configured objects, so before it Show does nothing.
 */
#include "ui/buttons/MonoButtons.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/MonoButtonTrue.h"

const bool registered = engine::registerScript<MonoButtons>("MonoButtons");

void MonoButtons::configure(const engine::Fields& fields) { fields.objects("buttons", objects_); }

void MonoButtons::awake() {
    buttons.clear();
    // A missing object leaves a null entry, keeping both lists aligned.
    for (engine::SceneObject* o : objects_) buttons.push_back(o ? o->script<MonoButtonTrue>() : nullptr);
}

void MonoButtons::Show(bool boolIn) {
    for (MonoButtonTrue* b : buttons)
        if (b) b->Show(boolIn);
}
