#include "ui/texts/MonoTxt.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoTxt>("MonoTxt");
const char* const kLists[4] = {"headers", "descriptionsSmall", "descriptionsBig", "okeys"};
} // namespace

void MonoTxt::configure(const engine::Fields& fields) {
    for (int i = 0; i < 4; ++i) paths_[i] = WidgetParts::PathListField(fields, kLists[i]);
}

void MonoTxt::awake() {
    headers = WidgetParts::ResolveAll(object(), paths_[0]);
    descriptionsSmall = WidgetParts::ResolveAll(object(), paths_[1]);
    descriptionsBig = WidgetParts::ResolveAll(object(), paths_[2]);
    okeys = WidgetParts::ResolveAll(object(), paths_[3]);
}

void MonoTxt::setup() { LetsShow(false); }
void MonoTxt::onEnable() { LetsShow(false); }
void MonoTxt::onDisable() { LetsShow(false); }

void MonoTxt::LetsShow(bool boolIn) {
    for (auto* list : {&headers, &descriptionsSmall, &descriptionsBig, &okeys})
        for (engine::SceneObject* t : *list) WidgetParts::SetTextEnabled(t, boolIn);
}
