#pragma once

#include "platform/engine/Script.h"
#include "platform/engine/Vec2.h"

#include <string>

// One drop zone of the rating banner ("MonoBannerPopUpLikeTrigger", on an object with a box
// collider, which is the zone): marked for good when the finger is inside the box while the
// collider is on, whether it tapped there or was dragged onto it. The finger's reach counts for
// nothing: a tap in the gap between two zones is in neither.
class MonoBannerPopUpLikeTrigger : public engine::Script {
public:
    void setup() override;
    void update(float dt) override;
    bool onTrigger = false;

private:
    bool Contains(engine::Vec2 world) const;
};

// The rating banner's two drop zones ("MonoBannerPopUpLike"; fields "left_trigger",
// "right_trigger": paths of the zone objects). The banner is not pooled, so every showing
// starts with unmarked zones.
class MonoBannerPopUpLike : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void awake() override;

    MonoBannerPopUpLikeTrigger* left_trigger = nullptr;
    MonoBannerPopUpLikeTrigger* right_trigger = nullptr;

private:
    engine::SceneObject* left_ = nullptr;
    engine::SceneObject* right_ = nullptr;
};
