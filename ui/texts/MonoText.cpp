/*
 * Blanks up to four labels at set-up and whenever the object is enabled or disabled, so no text
 * carries over from one showing to the next.
 */
#include "ui/texts/MonoText.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoText>("MonoText");

void MonoText::configure(const engine::Fields& fields) {
    fields.object("header", header);
    fields.object("okey", okey);
    fields.object("descriptionSmall", descriptionSmall);
    fields.object("descriptionBig", descriptionBig);
}

void MonoText::setup() { LetsShow(false); }
void MonoText::onEnable() { LetsShow(false); }
void MonoText::onDisable() { LetsShow(false); }

void MonoText::LetsShow(bool boolIn) {
    // True leaves the labels untouched; only false clears them.
    if (boolIn) return;
    for (engine::SceneObject* t : {header, okey, descriptionSmall, descriptionBig})
        if (t && t->text) t->text->text.clear();
}
