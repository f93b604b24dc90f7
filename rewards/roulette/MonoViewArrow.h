#pragma once

#include <string>
#include <vector>

#include "platform/engine/Script.h"

// The wheel's fixed arrow ("MonoViewArrow"): a trigger collider that takes over the tag of the
// collider it enters, so its own tag names the sector it points at. On the boundary of two
// sectors it touches both and names neither (an empty tag) until the wheel moves it on into one.
class MonoViewArrow : public engine::Script {
public:
    void onTriggerEnter(engine::SceneObject& other) override;
    void onTriggerExit(engine::SceneObject& other) override;

    // Whether it points into exactly one collider, not at a boundary.
    bool InOneSector() const { return touching_.size() == 1; }

private:
    void Name();

    std::vector<std::string> touching_; // the tags of the colliders it overlaps, oldest first
};
