#include "ui/banners/MonoBannerPopUpLike.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

namespace {
const bool registered = [] {
    engine::ScriptTypes::shared().add<MonoBannerPopUpLike>("MonoBannerPopUpLike");
    engine::ScriptTypes::shared().add<MonoBannerPopUpLikeTrigger>("MonoBannerPopUpLikeTrigger");
    return true;
}();

MonoBannerPopUpLikeTrigger* ZoneAt(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* o = WidgetParts::Resolve(root, path);
    return o ? o->script<MonoBannerPopUpLikeTrigger>() : nullptr;
}
} // namespace

void MonoBannerPopUpLikeTrigger::onTriggerEnter(engine::SceneObject& other) {
    if (other.tag == "GameController") onTrigger = true;
}

void MonoBannerPopUpLike::configure(const engine::Fields& fields) {
    leftPath_ = WidgetParts::PathField(fields, "left_trigger");
    rightPath_ = WidgetParts::PathField(fields, "right_trigger");
}

void MonoBannerPopUpLike::awake() {
    left_trigger = ZoneAt(object(), leftPath_);
    right_trigger = ZoneAt(object(), rightPath_);
}
