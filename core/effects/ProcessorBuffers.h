#pragma once

#include "core/effects/BufferColorAlpha.h"
#include "core/effects/BufferGoRotation.h"
#include "core/effects/BufferList.h"
#include "core/effects/BufferResizeObjectUp.h"
#include "platform/ecs/Processor.h"
#include "platform/session/SessionAccess.h"

// Resize, fade and spin effects, advanced once per frame in that order, each list from its last
// record to its first. The lists live as long as the processor, that is one level; `Use` is the
// live one (null between levels, when appending effects does nothing).
//
// Resize and fade end one frame after their time ran out (the test comes before the step), with
// the end value set exactly in the frame in which it ran out; both end at once when the target
// is gone. A spin sets the absolute angle world time × speed, so spins of one speed turn in step;
// it ends only when its target is gone (or by handle, without callback).
class ProcessorBuffers : public ecs::Processor {
public:
    static constexpr SessionPointer<ProcessorBuffers> Use{};

    ProcessorBuffers();
    ~ProcessorBuffers() override;
    void step(float dt) override;

    BufferList<BufferResizeObjectUp> bufferResizeObjectUp;
    BufferList<BufferColorAlpha> bufferbufferColorAlpha;
    BufferList<BufferGoRotation> bufferGoRotation;
};
