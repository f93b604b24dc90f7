#pragma once

#include "platform/engine/Script.h"

#include <string>

// One drop zone of the rating banner ("MonoBannerPopUpLikeTrigger", on an object with a
// trigger collider): marked for good once the touch controller (tag "GameController") enters.
class MonoBannerPopUpLikeTrigger : public engine::Script {
public:
    void onTriggerEnter(engine::SceneObject& other) override;
    bool onTrigger = false;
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
    std::string leftPath_, rightPath_;
};
