#include "ui/banners/MonoBannerPopUpLike.h"

#include "core/input/ScreenView.h"
#include "core/input/TouchInput.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

#include <cmath>

namespace {
const bool registeredBanner = engine::registerScript<MonoBannerPopUpLike>("MonoBannerPopUpLike");
const bool registeredTrigger = engine::registerScript<MonoBannerPopUpLikeTrigger>("MonoBannerPopUpLikeTrigger");

MonoBannerPopUpLikeTrigger* ZoneOf(engine::SceneObject* zone) {
    return zone ? zone->script<MonoBannerPopUpLikeTrigger>() : nullptr;
}
} // namespace

void MonoBannerPopUpLikeTrigger::setup() { enableUpdate(true); }

void MonoBannerPopUpLikeTrigger::update(float) {
    const engine::InputState& touch = TouchInput::State();
    switch (touch.phase()) {
    case present::TouchPhase::Began:
    case present::TouchPhase::Moved:
    case present::TouchPhase::Ended:
        // The finger enters the zone as the touch controller would: by a tap on it or a drag onto it.
        if (Contains(touch.worldPoint(ScreenView::Current()))) onTrigger = true;
        break;
    case present::TouchPhase::Cancelled:
    case present::TouchPhase::None:
    case present::TouchPhase::Stationary: break;
    }
}

bool MonoBannerPopUpLikeTrigger::Contains(engine::Vec2 world) const {
    const std::optional<engine::Collider>& zone = object().collider;
    if (!zone || !zone->enabled) return false;
    // In the zone's own frame, so a growing or scaled banner is judged where it is drawn; one
    // not yet grown at all takes nothing.
    const engine::Affine frame = object().worldMatrix();
    if (frame.a * frame.d - frame.b * frame.c == 0) return false;
    // With no offset, a zone 100 wide drawn at half scale reaches 25 world units to each side: a
    // finger 30 from its centre becomes 60 here, above 50, and is outside.
    const engine::Vec2 local = frame.inverse().apply(world) - zone->offset;
    return std::fabs(local.x) <= zone->size.x / 2 && std::fabs(local.y) <= zone->size.y / 2;
}

void MonoBannerPopUpLike::configure(const engine::Fields& fields) {
    fields.object("left_trigger", left_);
    fields.object("right_trigger", right_);
}

// configure keeps only the objects; their scripts are looked up here, and a pointer stays null
// when the object or its script is absent.
void MonoBannerPopUpLike::awake() {
    left_trigger = ZoneOf(left_);
    right_trigger = ZoneOf(right_);
}
