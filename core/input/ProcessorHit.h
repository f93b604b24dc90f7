#pragma once

#include <vector>

#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"
#include "platform/ecs/Routine.h"

// Tap hit resolution: one touch may overlap several objects, so the hits of two frames are
// collected and exactly one acts. Entities join with ComponentHitQueue and are listed in arrival
// order; when the list is not empty and no resolution runs, one starts: two frames later the
// winner is the most recently hit high-priority entity, else the first one hit; the list is
// emptied, the winner's action runs with its handle, and every pending hit is dropped (the
// component is removed from all). An entity released before that has its action cleared: if it
// is the winner, nothing runs.
class ProcessorHit final : public ecs::Processor {
public:
    ProcessorHit();
    void onGroupEvents(ecs::Group& group) override;

    ecs::Group& group;
    std::vector<ecs::Entity> arrHitEnts;
    ecs::RoutineHandle corHandle;

private:
    ecs::Routine Resolve();
};

// Puts ProcessorHit in its row of the processor table (row 11).
void RegisterHitProcessor();
