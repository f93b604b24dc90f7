#pragma once

#include <functional>

#include "core/utils/Vec3.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

// A thrown entity, moved by physics; the record only decides when the throw is over. The body
// pushed is the rigid body on the object `rb`.
struct BufferMoveRigidbodyImpulse {
    ecs::Entity entity;
    engine::ObjectId tr = 0;
    engine::ObjectId rb = 0;
    float timeToFinish = 0; // directed throws only
    Vec3 posStart;          // position when thrown, y lowered by kFallBelowStart, z 0
    std::function<void()> callback;

    // An upward throw is over once the object is this far below where it was thrown.
    static constexpr float kFallBelowStart = 5;
};
