#pragma once

#include "platform/ecs/Processor.h"
#include "platform/ecs/Routine.h"
#include "platform/ecs/Signals.h"

namespace ecs {
class Group;
class World;
} // namespace ecs

// Delivers button taps: every SignalUIButton starts a delivery that, kDelay seconds later, calls
// the button entity's ComponentUIButtonObj::legat(entity, none). The wait lets the press animation
// show first, and lets a chosen-one tap cancel the latest pending delivery (only the latest is
// tracked: of two older pending taps the first is delivered all the same). A delivery whose
// button entity has gone by then does nothing. Entities joining the group get the tag UI_Button.
class ProcessorUIButton final : public ecs::Processor {
public:
    static constexpr double kDelay = 0.12;

    explicit ProcessorUIButton(ecs::World& world);
    ~ProcessorUIButton() override;

    void onGroupEvents(ecs::Group& group) override;

    // The most recent pending delivery.
    ecs::RoutineHandle handle;

private:
    void Receive(const struct SignalUIButton& signal);

    ecs::World& world_;
    ecs::ReceiverId receiver_ = 0;
};

// Row 3 of the processor table: the app calls this once before the first level starts.
void RegisterUIButtonProcessor();
