#pragma once

#include "core/GenericActor.h"

class ChiefWorld_Actor;

// The map's static wiring: the region backdrops.
class ChiefWorld_Setting : public GenericActor<ChiefWorld_Actor> {
public:
    using GenericActor::GenericActor;

    // Shows or hides the backdrop of region indexRegion with all of its children; nothing for
    // an index outside 0 to 5.
    void GoRegionOn(int indexRegion, bool switchBool);
};
