#pragma once

#include <vector>

#include "core/IMonoPostSetup.h"
#include "platform/ecs/Processor.h"
#include "platform/session/SessionAccess.h"

// Calls MonoPostSetup once on each queued widget, then empties the queue. A widget queued during
// a call waits for the next frame. A widget that goes away must take itself out of the queue.
class ProcessorMonoCached final : public ecs::Processor {
public:
    // The queue behind `elements`, one per session.
    struct Record {
        std::vector<IMonoPostSetup*> elements;
    };
    static constexpr SessionField<&Record::elements> elements{};
    void step(float dt) override;
};
