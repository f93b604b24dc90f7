#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"

#include <vector>

// What a helicopter covers cannot be tapped ("CollisionToHelicopter", on the helicopter's object,
// whose own collider is the covering area). An object tagged "Button" that enters or stays in it
// has its button switched off, and on again when it leaves. An object tagged "Mob" (a character)
// has its circle collider switched off; since that alone ends the contact, the collider comes
// back only once the two areas no longer overlap, checked every frame, and only in normal play
// (in any other state the characters keep their colliders off themselves). Whatever is still
// covered when the helicopter goes is given back the same way.
class CollisionToHelicopter : public engine::Script {
public:
    void setup() override;
    void onTriggerEnter(engine::SceneObject& other) override;
    void onTriggerStay(engine::SceneObject& other) override;
    void onTriggerExit(engine::SceneObject& other) override;
    void update(float dt) override;
    void onDisable() override;

private:
    void Cover(engine::SceneObject& other);
    // Whether this object's collider overlaps `mob`'s circle now.
    bool Covers(const engine::SceneObject& mob) const;
    void GiveBackMob(engine::SceneObject& mob);

    std::vector<engine::ObjectId> buttons_, mobs_;
};
