#pragma once

#include "platform/ecs/Entity.h"

// On each building entity. Reset on release: all back to these defaults.
struct ComponentBuilding {
    int typeActor = 0;      // zone number 1 to 9
    ecs::Entity entCursor;  // the tutorial cursor pointing at this zone, or none
    int bossTapSelfNum = 0; // taps received during a hand-over; the third hands it over
    ecs::Entity chest;      // the coin waiting at the building, or none

    // The finger on it, as Building_OnTriggerEnter sees the touch controller come and go. A
    // contact that stays in level-up mode is owed one level, even when a quick tap lifts before
    // it comes; more only while the finger stays (Building_AI's level-up).
    struct Touch {
        bool on = false;         // the touch controller's collider is on the building
        bool counted = false;    // this contact's first level is owed or bought
        int firstLevelsOwed = 0; // contacts whose first level is still to come
        bool ranDry = false;     // a level this contact could not pay ended its hold
    } touch;
};
