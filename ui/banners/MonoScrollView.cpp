#include "ui/banners/MonoScrollView.h"

#include "core/GameWorld.h"
#include "core/ProcessorMonoCached.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/buttons/WidgetParts.h"

#include <algorithm>

namespace {
const bool registered = [] {
    engine::ScriptTypes::shared().add<MonoScrollView>("MonoScrollView");
    return true;
}();
} // namespace

void MonoScrollView::configure(const engine::Fields& fields) {
    contentPath_ = WidgetParts::PathField(fields, "content");
    range = fields.get<float>("range", 0);
}

void MonoScrollView::awake() {
    content = WidgetParts::Resolve(object(), contentPath_);
    if (content) top_ = content->localPosition;
}

void MonoScrollView::setup() { LetsShow(); }

void MonoScrollView::onEnable() {
    Dequeue();
    ProcessorMonoCached::elements.push_back(this);
}

void MonoScrollView::onDisable() { LetsShow(); }

void MonoScrollView::onDestroy() {
    Dequeue();
    GameWorld().stop(delay_);
}

void MonoScrollView::Dequeue() {
    auto& q = ProcessorMonoCached::elements;
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

void MonoScrollView::LetsShow() {
    GameWorld().stop(delay_);
    delay_ = GameWorld().delay(kDelay, [this] { SetValue(1); });
}

void MonoScrollView::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (content) content->localPosition = {top_.x, top_.y + (1 - value_) * range};
}
