#pragma once

#include "core/effects/BufferList.h"
#include "core/effects/BufferMoveRigidbodyImpulse.h"
#include "platform/ecs/Processor.h"
#include "platform/session/SessionAccess.h"

// Decides when thrown objects are done (physics moves them), once per frame, each list from its
// last record to its first: an upward throw ends when its object has fallen kFallBelowStart
// below where it was thrown (never, if it comes to rest above that), a directed throw one frame
// after its time ran out; both end at once when the object is gone. `Use` is the live one.
class ProcessorBuffersMove : public ecs::Processor {
public:
    static constexpr SessionPointer<ProcessorBuffersMove> Use{};

    ProcessorBuffersMove();
    ~ProcessorBuffersMove() override;
    void step(float dt) override;

    BufferList<BufferMoveRigidbodyImpulse> moveRigidbodyImpulse;
    BufferList<BufferMoveRigidbodyImpulse> moveRigidbodyImpulse2;
};
