#pragma once

#include "core/movement/ComponentMoveBezier.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Processor.h"

// Bezier flights of entities with ComponentMoveBezier and ComponentObject. Per frame, in group
// order: an entity whose cached position is exactly c1 has arrived (component removed, then the
// callback called); the others advance by velocity × delta along the path, t clamped to 1 so
// the end point is hit exactly. Then every flying entity's object is moved to its cached
// position. A flight of zero length or time counts as t = 1: it jumps to its end.
class ProcessorMoveBezier : public ecs::Processor {
public:
    ProcessorMoveBezier();
    void step(float dt) override;
    void onGroupEvents(ecs::Group& group) override;

    // The start of a flight: distanceFull (the larger of |dx|, |dy| plus a quarter of the
    // smaller), the velocity, and for a curve with c2 all zero a control point on the
    // perpendicular through the midpoint, half the span away on a random side, shifted by a
    // random offset; three draws from Rand::rnd (offset length, side from bit 0, offset angle).
    static void Prepare(ComponentMoveBezier& c);

private:
    ecs::Group& group_;
};
