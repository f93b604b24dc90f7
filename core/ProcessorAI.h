#pragma once

#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"
#include "platform/session/SessionAccess.h"

// The behaviour scheduler: every frame it chooses, starts and ends the behaviours of each entity
// with ComponentAI by priority (the order of checks is the contract; see ProcessorAI.cpp).
//
// Joining (group event, at the structural pass after ComponentAI was added): the list gets
// AI_OnPause and AI_OnRestart appended as its two highest ranks, records without a predicate get
// the default one (not interruptible), and the active index goes to 0. So build the whole list
// in the set-up, in the same frame as the component is added.
// Leaving (released, or the component removed): every trigger and behaviour routine is stopped.
//
// Routines started by the step make their first step in the same frame's routine pass; they are
// tied to the entity.
class ProcessorAI final : public ecs::Processor {
public:
    // The value behind onWorkStarter, one per session.
    struct Record {
        bool onWorkStarter = false;
    };

    static constexpr SessionPointer<ProcessorAI> use{};
    // False at level start; set when the level start routine has finished.
    static constexpr SessionField<&Record::onWorkStarter> onWorkStarter{};

    ProcessorAI();
    ~ProcessorAI() override;
    void step(float dt) override;
    void onGroupEvents(ecs::Group& group) override;

    ecs::Group& group;
};
