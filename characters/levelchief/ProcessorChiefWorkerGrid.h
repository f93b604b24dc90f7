#pragma once

#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"

// Builds each worker's sector grid as it joins (its ComponentWorker::legat) and lists it with
// the level chief (ComponentGridChief of ID::entityChief, when there is one).
class ProcessorChiefWorkerGrid final : public ecs::Processor {
public:
    ProcessorChiefWorkerGrid();
    void onGroupEvents(ecs::Group& group) override;

    ecs::Group& group;
};

// Gives the processor table its row (ProcessorRow::ProcessorChiefWorkerGrid).
void RegisterChiefWorkerGridProcessor();
