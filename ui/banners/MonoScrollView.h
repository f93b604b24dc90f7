#pragma once

#include "core/IMonoPostSetup.h"
#include "platform/ecs/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

// A vertical list that opens at its top ("MonoScrollView"; fields "content" (path of the object
// that scrolls), "range" (world units from the top of the list to its bottom) and "viewport"
// [w, h] (the visible box, centred on this object)). The scroll bar's value runs from 1 (top) to
// 0 (bottom) and moves the content up by (1 − value) × range. A finger that comes down inside the
// viewport drags the content along with it; once it has moved kTapSlop, the buttons of the content
// stop taking clicks until it lifts, so a drag that began on a button does not press it. It goes back to the top 0.05 s
// after set-up, after each enabling (through the post-set-up queue of ProcessorMonoCached) and after each disabling.
//
// The window draws opaque covers over the list above and below the viewport, "covers" [above,
// below] world units high (past them the screen's edge may do); the items are the children of
// "items" (a path), each "itemHeight" world units high. An item that would reach past a cover has its first child (its
// look) switched off, and on again when it scrolls back: nothing of the list shows outside the window.
class MonoScrollView : public engine::Script, public IMonoPostSetup {
public:
    static constexpr double kDelay = 0.05;
    static constexpr float kTapSlop = 20; // world units

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void setup() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void MonoPostSetup() override { LetsShow(); }
    void LetsShow();
    void SetValue(float value);
    float Value() const { return value_; }
    // A content of this height in world units: the range is what does not fit the viewport; the
    // list goes back to its top.
    void SetContentHeight(float height);
    float ContentHeight() const { return contentHeight_; }

    void update(float dt) override;

    engine::SceneObject* content = nullptr;
    float range = 0;
    engine::Vec2 viewport;
    engine::SceneObject* items = nullptr;
    float itemHeight = 0;
    engine::Vec2 covers; // above, below

private:
    void Dequeue();
    void Cull();
    void HoldButtons(bool hold);
    engine::Vec2 top_;
    float value_ = 1;
    float contentHeight_ = 0;
    ecs::RoutineHandle delay_;
    bool dragging_ = false, holding_ = false;
    std::vector<engine::ObjectId> held_;
    float dragStartY_ = 0, dragStartValue_ = 1;
};
