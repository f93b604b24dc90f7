#include "ui/texts/MonoText.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = engine::registerScript<MonoText>("MonoText");
const char* const kFields[4] = {"header", "okey", "descriptionSmall", "descriptionBig"};
} // namespace

void MonoText::configure(const engine::Fields& fields) {
    for (int i = 0; i < 4; ++i) paths_[i] = WidgetParts::PathField(fields, kFields[i]);
}

void MonoText::awake() {
    header = WidgetParts::Resolve(object(), paths_[0]);
    okey = WidgetParts::Resolve(object(), paths_[1]);
    descriptionSmall = WidgetParts::Resolve(object(), paths_[2]);
    descriptionBig = WidgetParts::Resolve(object(), paths_[3]);
}

void MonoText::setup() { LetsShow(false); }
void MonoText::onEnable() { LetsShow(false); }
void MonoText::onDisable() { LetsShow(false); }

void MonoText::LetsShow(bool boolIn) {
    if (boolIn) return;
    for (engine::SceneObject* t : {header, okey, descriptionSmall, descriptionBig})
        if (t && t->text) t->text->text.clear();
}
