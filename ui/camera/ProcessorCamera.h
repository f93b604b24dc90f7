#pragma once

#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"

// Switches the main camera on: each entity that joined the group of ComponentCamera, from the
// last to the first, gets its legat called with itself and no other entity. Leaving needs nothing.
class ProcessorCamera final : public ecs::Processor {
public:
    ProcessorCamera();
    void onGroupEvents(ecs::Group& group) override;

    ecs::Group& group;
};

// Puts ProcessorCamera in its row of the processor table (row 10); the app calls it before the
// level starts.
void RegisterCameraProcessor();
