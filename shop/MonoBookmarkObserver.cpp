/*
 * Turns a tab button's press into a handler call and a selected mark, shown through up to three
 * optional scene objects. After setup draws the first look, it changes only through
 * onButton(bool).
 */
#include "shop/MonoBookmarkObserver.h"

#include "platform/ecs/Entity.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoBookmarkObserver>("MonoBookmarkObserver");

void MonoBookmarkObserver::configure(const engine::Fields& fields) {
    fields.object("sr0", sr0);
    fields.object("sr1", sr1);
    fields.object("sr2", sr2);
}

void MonoBookmarkObserver::awake() {
    if (object().button) object().button->onClick = [this] { OnButtonLegat(); };
}

void MonoBookmarkObserver::setup() { ShowLook(); }

void MonoBookmarkObserver::onDestroy() {
    legat = nullptr;
    // The click closure holds this, so it has to go with the script.
    if (object().button) object().button->onClick = nullptr;
}

void MonoBookmarkObserver::OnButtonLegat() {
    // A copy: the handler may rebind the tabs.
    if (Legat press = legat) press(ecs::kNoEntity, ecs::kNoEntity);
    // Comes after the handler because OpenTab clears every tab's mark; marked earlier, the pressed
    // tab would end up unselected.
    onButton(true);
}

void MonoBookmarkObserver::onButton(bool selected) {
    if (onButton_ == selected) return;
    onButton_ = selected;
    ShowLook();
}

void MonoBookmarkObserver::ShowLook() {
    if (sr0) WidgetParts::SetAlpha(*sr0, onButton_ ? 1.0f : kUnselectedAlpha);
    if (sr1) WidgetParts::SetImageEnabled(*sr1, onButton_);
    if (sr2) WidgetParts::SetImageEnabled(*sr2, !onButton_);
}
