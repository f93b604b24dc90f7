#include "ui/texts/MonoTxtTrue.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoTxtTrue>("MonoTxtTrue");
const char* const kLists[3] = {"headers", "descriptions", "txtButtons"};
} // namespace

void MonoTxtTrue::configure(const engine::Fields& fields) {
    for (int i = 0; i < 3; ++i) paths_[i] = WidgetParts::PathListField(fields, kLists[i]);
}

void MonoTxtTrue::awake() {
    headers = WidgetParts::ResolveAll(object(), paths_[0]);
    descriptions = WidgetParts::ResolveAll(object(), paths_[1]);
    txtButtons = WidgetParts::ResolveAll(object(), paths_[2]);
}

void MonoTxtTrue::setup() { Show(false); }
void MonoTxtTrue::onEnable() { Show(false); }
void MonoTxtTrue::onDisable() { Show(false); }

void MonoTxtTrue::Show(bool boolIn) {
    for (auto* list : {&headers, &descriptions, &txtButtons})
        for (engine::SceneObject* t : *list) WidgetParts::SetTextEnabled(t, boolIn);
}
