#pragma once

#include <functional>

#include "core/effects/BufferHandle.h"
#include "core/effects/BufferResizeObjectUp.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/SceneObject.h"

// Starting timed effects: each appends a record to a list of ProcessorBuffers or
// ProcessorBuffersMove and answers its handle. Targets are kept by object id, so a target that
// is destroyed meanwhile just ends its effect (with the callback) at the next frame. Without a
// live processor (between levels) nothing is appended and the handle is none; the immediate
// parts (the start angle of a spin, the impulse of a throw) still happen.
namespace Ut {

BufferHandle AddBufferResizeObjectUp(engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                                     std::function<void()> callback = {});
BufferHandle AddBufferResizeObjectDown(engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                                       std::function<void()> callback = {});
// Fills a resize record; the step per second is taken from tr's scale now (none without tr).
void SetBufferResize(BufferResizeObjectUp& record, engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                     std::function<void()> callback);

// Fades the alpha of the object's widgets from their current alpha to alphaEnd.
BufferHandle AddBufferColorAlpha(engine::SceneObject* sprite, float alphaEnd, float timeToFinish,
                                 std::function<void()> callback = {});

// Spins tr; turns it at once by a random angle in [-180, 180) drawn from Rand::rnd.
BufferHandle AddBufferGoRotation(engine::SceneObject* tr, float speedRotation, std::function<void()> callback = {});

// Throws the entity straight up with an impulse of impulseForce (world units); over when it has
// fallen back below its start. The object and body come from the entity's ComponentObject, or
// else from its bound scene object.
BufferHandle AddBufferMoveRigidbodyImpulse(ecs::Entity entity, float impulseForce, std::function<void()> callback = {});
// Throws the entity along direct × impulseForce; over after timeToFinish seconds.
BufferHandle AddBufferMoveRigidbodyImpulse2(ecs::Entity entity, float impulseForce, engine::Vec2 direct,
                                            float timeToFinish, std::function<void()> callback = {});

// Drops the effect without calling its callback (stopping a spin early, say); false when it
// had already ended.
bool RemoveBuffer(BufferHandle handle);

} // namespace Ut
