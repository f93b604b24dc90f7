/*
 * Builds effect records and hands them to the processors that step them. Targets go in as ids, and
 * resize and fade also take a rate from the target's present state. Throws push the body at once
 * and leave only the test for their end to a processor. RemoveBuffer takes a returned handle back
 * to whichever list holds the record.
 */
#include "core/effects/Ut_Buffers.h"

#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Rand.h"
#include "core/effects/ProcessorBuffers.h"
#include "core/effects/ProcessorBuffersMove.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"

namespace Ut {
namespace {

BufferHandle AddResize(engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                       std::function<void()> callback, bool up) {
    // Returns before a record is built, so the callback is dropped without being called.
    if (!ProcessorBuffers::Use) return {};
    BufferResizeObjectUp record;
    // Set here because SetBufferResize leaves the direction alone; it chooses how the processor
    // clamps the scale.
    record.onResizeUp = up;
    SetBufferResize(record, tr, endScale, timeToFinish, std::move(callback));
    return ProcessorBuffers::Use->bufferResizeObjectUp.Add(std::move(record));
}

// The thrown entity's object and body: its ComponentObject's, or else its bound object's own.
BufferMoveRigidbodyImpulse Throw(ecs::Entity entity, engine::Vec2 impulse, std::function<void()> callback) {
    BufferMoveRigidbodyImpulse record;
    record.entity = entity;
    record.callback = std::move(callback);
    engine::SceneObject* tr = nullptr;
    // A ComponentObject decides alone: when its Transform gives null, the bound object is not
    // tried.
    if (const ComponentObject* co = GameWorld().get<ComponentObject>(entity)) {
        tr = UtilsComponent::Transform(*co);
        record.rb = co->rb2D;
    } else if ((tr = EntityObjects::Object(entity))) {
        record.rb = tr->id();
    }
    // The record still goes back with its callback, but tr stays 0 and no impulse is given.
    if (!tr) return record;
    record.tr = tr->id();
    const engine::Vec2 p = tr->position();
    // Only the upward list tests this height; directed throws go by time.
    record.posStart = {p.x, p.y - BufferMoveRigidbodyImpulse::kFallBelowStart, 0};
    engine::SceneObject* body = UtilsComponent::Find(record.rb);
    if (body && body->rigidBody) body->rigidBody->addImpulse(impulse);
    return record;
}

} // namespace

void SetBufferResize(BufferResizeObjectUp& record, engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                     std::function<void()> callback) {
    record.tr = tr ? tr->id() : 0;
    record.endScale = endScale;
    record.timeToFinish = timeToFinish;
    record.callback = std::move(callback);
    // From scale 1 to 3 in 0.5 s the step is 2 * (1 / 0.5) = 4 per second. With a time of 0 or
    // less it keeps its default, and the processor ends the record at its first visit without
    // writing endScale.
    if (tr && timeToFinish > 0) record.oneStep = (endScale - tr->localScale) * (1 / timeToFinish);
}

BufferHandle AddBufferResizeObjectUp(engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                                     std::function<void()> callback) {
    return AddResize(tr, endScale, timeToFinish, std::move(callback), true);
}

BufferHandle AddBufferResizeObjectDown(engine::SceneObject* tr, engine::Vec2 endScale, float timeToFinish,
                                       std::function<void()> callback) {
    return AddResize(tr, endScale, timeToFinish, std::move(callback), false);
}

BufferHandle AddBufferColorAlpha(engine::SceneObject* sprite, float alphaEnd, float timeToFinish,
                                 std::function<void()> callback) {
    if (!ProcessorBuffers::Use) return {};
    BufferColorAlpha record;
    record.sprite = sprite ? sprite->id() : 0;
    record.timeToFinish = timeToFinish;
    record.alphaEnd = alphaEnd;
    record.callback = std::move(callback);
    // Fading from 1 to 0 in 2 s gives -0.5 per second. The rate is fixed here, so if the alpha is
    // changed meanwhile, the fade goes on from the new value at the old rate and still finishes on
    // alphaEnd.
    if (sprite && timeToFinish > 0) record.oneStep = (alphaEnd - UtilsComponent::Alpha(*sprite)) / timeToFinish;
    return ProcessorBuffers::Use->bufferbufferColorAlpha.Add(std::move(record));
}

BufferHandle AddBufferGoRotation(engine::SceneObject* tr, float speedRotation, std::function<void()> callback) {
    // Drawn before the tests below, so Rand::rnd advances with or without a target or a live
    // processor.
    const float angle = Rand::rnd.NextFloat(-180, 180);
    if (tr) tr->setRotation(tr->rotation() + angle);
    if (!ProcessorBuffers::Use) return {};
    BufferGoRotation record;
    record.tr = tr ? tr->id() : 0;
    record.speedRotation = speedRotation;
    record.callback = std::move(callback);
    return ProcessorBuffers::Use->bufferGoRotation.Add(std::move(record));
}

BufferHandle AddBufferMoveRigidbodyImpulse(ecs::Entity entity, float impulseForce, std::function<void()> callback) {
    BufferMoveRigidbodyImpulse record = Throw(entity, {0, impulseForce}, std::move(callback));
    if (!ProcessorBuffersMove::Use) return {};
    return ProcessorBuffersMove::Use->moveRigidbodyImpulse.Add(std::move(record));
}

BufferHandle AddBufferMoveRigidbodyImpulse2(ecs::Entity entity, float impulseForce, engine::Vec2 direct,
                                            float timeToFinish, std::function<void()> callback) {
    // The direction is not normalised: {3, 4} with force 2 gives the impulse {6, 8}.
    BufferMoveRigidbodyImpulse record = Throw(entity, direct * impulseForce, std::move(callback));
    record.timeToFinish = timeToFinish;
    if (!ProcessorBuffersMove::Use) return {};
    return ProcessorBuffersMove::Use->moveRigidbodyImpulse2.Add(std::move(record));
}

bool RemoveBuffer(BufferHandle handle) {
    // Stamps are shared out across the lists, so at most one list knows the handle; the others
    // answer false and the search goes on.
    if (ProcessorBuffers* p = ProcessorBuffers::Use)
        if (p->bufferResizeObjectUp.Remove(handle) || p->bufferbufferColorAlpha.Remove(handle) ||
            p->bufferGoRotation.Remove(handle))
            return true;
    if (ProcessorBuffersMove* p = ProcessorBuffersMove::Use)
        return p->moveRigidbodyImpulse.Remove(handle) || p->moveRigidbodyImpulse2.Remove(handle);
    return false;
}

} // namespace Ut
