/*
 * Switches three lists of text objects on or off together; set-up, enabling and disabling each
 * pass false, so the user of the block calls Show(true) afterwards.
 */
#include "ui/texts/MonoTxtTrue.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoTxtTrue>("MonoTxtTrue");

void MonoTxtTrue::configure(const engine::Fields& fields) {
    fields.objects("headers", headers);
    fields.objects("descriptions", descriptions);
    fields.objects("txtButtons", txtButtons);
}

void MonoTxtTrue::setup() { Show(false); }
void MonoTxtTrue::onEnable() { Show(false); }
void MonoTxtTrue::onDisable() { Show(false); }

void MonoTxtTrue::Show(bool boolIn) {
    // Pointers to the member lists avoid copying three vectors.
    for (auto* list : {&headers, &descriptions, &txtButtons})
        for (engine::SceneObject* t : *list) WidgetParts::SetTextEnabled(t, boolIn);
}
