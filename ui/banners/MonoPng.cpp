/*
 * Shows or hides a banner's pictures as one group, with set-up, enabling and disabling all hiding
 * them through LetsShow. An opener must switch its pictures on after the object is enabled,
 * because enabling hides them again.
 */
#include "ui/banners/MonoPng.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoPng>("MonoPng");

void MonoPng::configure(const engine::Fields& fields) {
    fields.objects("images", images);
    fields.objects("sprites", sprites);
    fields.objects("imagesBig", imagesBig);
}

void MonoPng::setup() { LetsShow(false); }
void MonoPng::onEnable() { LetsShow(false); }
void MonoPng::onDisable() { LetsShow(false); }

void MonoPng::LetsShow(bool boolIn) {
    for (auto* list : {&images, &imagesBig, &sprites})
        for (engine::SceneObject* o : *list)
            if (o) WidgetParts::SetImageEnabled(*o, boolIn);
}
