#include "ui/buttons/MonoButtons.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/MonoButtonTrue.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoButtons>("MonoButtons");

void MonoButtons::configure(const engine::Fields& fields) { paths_ = WidgetParts::PathListField(fields, "buttons"); }

void MonoButtons::awake() {
    buttons.clear();
    for (engine::SceneObject* o : WidgetParts::ResolveAll(object(), paths_))
        buttons.push_back(o ? o->script<MonoButtonTrue>() : nullptr);
}

void MonoButtons::Show(bool boolIn) {
    for (MonoButtonTrue* b : buttons)
        if (b) b->Show(boolIn);
}
