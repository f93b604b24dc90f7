#pragma once

#include "platform/engine/Script.h"

// The wheel's fixed arrow ("MonoViewArrow"): a trigger collider that takes over the tag of each
// collider it enters, so its own tag names the sector it touched last.
class MonoViewArrow : public engine::Script {
public:
    void onTriggerEnter(engine::SceneObject& other) override;
};
