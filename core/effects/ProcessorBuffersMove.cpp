/*
 * Tests whether throws have ended and leaves their removal and callbacks to the list; nothing here
 * moves an object.
 */
#include "core/effects/ProcessorBuffersMove.h"

#include "core/utils/UtilsComponent.h"

ProcessorBuffersMove::ProcessorBuffersMove() { Use = this; }

ProcessorBuffersMove::~ProcessorBuffersMove() {
    // Cleared only while Use still names this instance, so a newer processor keeps its place.
    if (Use == this) Use = nullptr;
}

void ProcessorBuffersMove::step(float dt) {
    moveRigidbodyImpulse.Process([](BufferMoveRigidbodyImpulse& b) {
        engine::SceneObject* tr = UtilsComponent::Find(b.tr);
        // Thrown from y 2, posStart.y is -3, so the throw ends at y -3 or lower.
        return !tr || tr->position().y <= b.posStart.y;
    });
    moveRigidbodyImpulse2.Process([dt](BufferMoveRigidbodyImpulse& b) {
        if (!UtilsComponent::Find(b.tr) || b.timeToFinish <= 0) return true;
        b.timeToFinish -= dt;
        return false;
    });
}
