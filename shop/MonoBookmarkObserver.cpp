#include "shop/MonoBookmarkObserver.h"

#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

const bool registered = engine::registerScript<MonoBookmarkObserver>("MonoBookmarkObserver");

void MonoBookmarkObserver::configure(const engine::Fields& fields) {
    paths_[0] = WidgetParts::PathField(fields, "sr0");
    paths_[1] = WidgetParts::PathField(fields, "sr1");
    paths_[2] = WidgetParts::PathField(fields, "sr2");
}

void MonoBookmarkObserver::awake() {
    sr0 = WidgetParts::Resolve(object(), paths_[0]);
    sr1 = WidgetParts::Resolve(object(), paths_[1]);
    sr2 = WidgetParts::Resolve(object(), paths_[2]);
    if (object().button) object().button->onClick = [this] { OnButtonLegat(); };
}

void MonoBookmarkObserver::setup() { ShowLook(); }

void MonoBookmarkObserver::onDestroy() {
    legat = nullptr;
    if (object().button) object().button->onClick = nullptr;
}

void MonoBookmarkObserver::OnButtonLegat() {
    // A copy: the handler may rebind the tabs.
    if (Legat press = legat) press(ecs::kNoEntity, ecs::kNoEntity);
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
