#pragma once

#include "platform/ecs/Entity.h"

// On each building entity. Reset on release: all back to these defaults.
struct ComponentBuilding {
    int typeActor = 0;      // zone number 1 to 9
    ecs::Entity entCursor;  // the tutorial cursor pointing at this zone, or none
    int bossTapSelfNum = 0; // taps received during a hand-over; the third hands it over
    ecs::Entity chest;      // the coin waiting at the building, or none
};
