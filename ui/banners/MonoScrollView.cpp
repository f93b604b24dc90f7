/*
 * Scrolls a content object vertically inside a fixed viewport, following the finger. All movement
 * goes through SetValue, which clamps the value and places the content relative to top_, the
 * position recorded in awake. LetsShow schedules the return to the top, while update hides items
 * that reach past the covers and then handles the drag. During a drag HoldButtons switches the
 * content's buttons off and remembers which, so that the release restores exactly those.
 */
#include "ui/banners/MonoScrollView.h"

#include "core/GameWorld.h"
#include "core/ProcessorMonoCached.h"
#include "core/input/ScreenView.h"
#include "core/input/TouchInput.h"
#include "platform/ecs/World.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

#include <algorithm>
#include <array>
#include <cmath>

const bool registered = engine::registerScript<MonoScrollView>("MonoScrollView");

void MonoScrollView::configure(const engine::Fields& fields) {
    fields.object("content", content);
    range = fields.get<float>("range", 0);
    const auto box = fields.get<std::array<float, 2>>("viewport", {0, 0});
    if (box[0] < 0 || box[1] < 0) fields.fail("viewport", "a size of 0 or more");
    viewport = {box[0], box[1]};
    fields.object("items", items);
    itemHeight = fields.get<float>("itemHeight", 0);
    const auto cover = fields.get<std::array<float, 2>>("covers", {0, 0});
    covers = {cover[0], cover[1]};
}

void MonoScrollView::awake() {
    // Must be read before the content is first moved: SetValue counts from this position each
    // time, so offsets do not add up.
    if (content) top_ = content->localPosition;
    enableUpdate(true);
}

void MonoScrollView::setup() { LetsShow(); }

void MonoScrollView::onEnable() {
    // Removing this list first keeps it from being queued twice when it is enabled again.
    Dequeue();
    ProcessorMonoCached::elements->push_back(this);
}

void MonoScrollView::onDisable() { LetsShow(); }

void MonoScrollView::onDestroy() {
    HoldButtons(false);
    Dequeue();
    // The delayed call captures this, so it must not run after destruction.
    GameWorld().stop(delay_);
}

void MonoScrollView::Dequeue() {
    auto& q = ProcessorMonoCached::elements.get();
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}

void MonoScrollView::LetsShow() {
    // Stopping the earlier delay merges requests close together into one reset, 0.05 s after the
    // last.
    GameWorld().stop(delay_);
    delay_ = GameWorld().delay(kDelay, [this] { SetValue(1); });
}

void MonoScrollView::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (content) content->localPosition = {top_.x, top_.y + (1 - value_) * range};
}

void MonoScrollView::SetContentHeight(float height) {
    contentHeight_ = height;
    // In a viewport 600 high, a height of 900 gives a range of 300 and a height of 500 gives 0,
    // which leaves nothing to scroll.
    range = std::max(0.0f, height - viewport.y);
    SetValue(1);
}

void MonoScrollView::Cull() {
    if (!items || !object().activeInHierarchy()) return;
    const float centre = object().position().y;
    const float top = centre + viewport.y / 2 + covers.x, bottom = centre - viewport.y / 2 - covers.y;
    for (size_t i = 0; i < items->childCount(); ++i) {
        engine::SceneObject* item = items->child(i);
        if (!item || item->childCount() == 0) continue;
        // With the centre at 0, a viewport 600 high, a cover of 50 above and items 100 high, the
        // top limit is 350: an item at y = 300 just fits, one at 301 is hidden.
        const float half = itemHeight / 2, y = item->position().y;
        const bool inside = y + half <= top && y - half >= bottom;
        if (engine::SceneObject* look = item->child(0); look->activeSelf() != inside) look->setActive(inside);
    }
}

void MonoScrollView::update(float) {
    Cull();
    using present::TouchPhase;
    const engine::InputState& input = TouchInput::State();
    const TouchPhase phase = input.phase();
    // Handled before the active check, so held buttons come back even if the list was hidden
    // during the drag.
    if (phase == TouchPhase::None || phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        dragging_ = false;
        HoldButtons(false);
        return;
    }
    if (!object().activeInHierarchy()) return;
    const engine::Vec2 finger = input.worldPoint(ScreenView::Current());
    if (phase == TouchPhase::Began) {
        const engine::Vec2 centre = object().position();
        dragging_ = std::abs(finger.x - centre.x) <= viewport.x / 2 && std::abs(finger.y - centre.y) <= viewport.y / 2;
        dragStartY_ = finger.y;
        dragStartValue_ = value_;
        return;
    }
    if (!dragging_) return;
    // Once held, the buttons stay held even if the finger returns to its starting point.
    if (std::abs(finger.y - dragStartY_) >= kTapSlop) HoldButtons(true);
    // The content follows the finger: up by as much as it moved up.
    if (range > 0) SetValue(dragStartValue_ - (finger.y - dragStartY_) / range);
}

void MonoScrollView::HoldButtons(bool hold) {
    if (hold == holding_) return;
    holding_ = hold;
    engine::Scene* scene = object().scene();
    if (!hold) {
        // Ids are kept instead of pointers because a button may be destroyed while held; one that
        // is no longer found is skipped.
        for (engine::ObjectId id : held_)
            if (engine::SceneObject* o = scene ? scene->find(id) : nullptr; o && o->button) o->button->enabled = true;
        held_.clear();
        return;
    }
    if (!content || !scene) return;
    // The content's buttons, depth first; those already switched off are left to whoever did it.
    std::vector<engine::SceneObject*> stack{content};
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (o->button && o->button->enabled) {
            o->button->enabled = false;
            held_.push_back(o->id());
        }
        for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
}
