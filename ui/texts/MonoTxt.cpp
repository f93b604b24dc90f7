/*
 * Switches four lists of text objects, read from scene fields, on or off together; set-up,
 * enabling and disabling each pass false.
 */
#include "ui/texts/MonoTxt.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoTxt>("MonoTxt");

void MonoTxt::configure(const engine::Fields& fields) {
    fields.objects("headers", headers);
    fields.objects("descriptionsSmall", descriptionsSmall);
    fields.objects("descriptionsBig", descriptionsBig);
    fields.objects("okeys", okeys);
}

void MonoTxt::setup() { LetsShow(false); }
void MonoTxt::onEnable() { LetsShow(false); }
void MonoTxt::onDisable() { LetsShow(false); }

void MonoTxt::LetsShow(bool boolIn) {
    // The lists are taken by address, so the loop walks the members themselves and no vector is
    // copied.
    for (auto* list : {&headers, &descriptionsSmall, &descriptionsBig, &okeys})
        for (engine::SceneObject* t : *list) WidgetParts::SetTextEnabled(t, boolIn);
}
