/*
 * Holds a banner's label sprites and its two button objects, and gives callers the button scripts
 * through Ok and Cancel. Enabling the object does not hide the labels, so code that reuses a
 * banner has to call ShowImg(false) itself, as StaticBanners does.
 */
#include "ui/banners/MonoUI_bannerPurchaseSmall.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/MonoUIButtonNoSignals.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoUI_bannerPurchaseSmall>("MonoUI_bannerPurchaseSmall");

void MonoUI_bannerPurchaseSmall::configure(const engine::Fields& fields) {
    fields.objects("spriteLebelsArr", spriteLebelsArr);
    fields.object("goOkActorView", goOkActorView);
    fields.object("goCancelActorView", goCancelActorView);
}

void MonoUI_bannerPurchaseSmall::setup() {
    ShowImg(false);
    if (goOkActorView) goOkActorView->setActive(true);
    if (goCancelActorView) goCancelActorView->setActive(true);
}

void MonoUI_bannerPurchaseSmall::onDestroy() { ShowImg(false); }

void MonoUI_bannerPurchaseSmall::ShowImg(bool boolIn) {
    for (engine::SceneObject* s : spriteLebelsArr)
        if (s) WidgetParts::SetImageEnabled(*s, boolIn);
}

// Looked up at each call; null when the object or its script is absent, so callers must test the
// result, as for Cancel.
MonoUIButtonNoSignals* MonoUI_bannerPurchaseSmall::Ok() const {
    return goOkActorView ? goOkActorView->script<MonoUIButtonNoSignals>() : nullptr;
}

MonoUIButtonNoSignals* MonoUI_bannerPurchaseSmall::Cancel() const {
    return goCancelActorView ? goCancelActorView->script<MonoUIButtonNoSignals>() : nullptr;
}
