#pragma once

#include "economy/ParamsZoneBuilding.h"

// A zone handed back (to the boss, or left behind for a new region): unbought, level 1, no
// bonuses, its first level-up priced for `indexRegion`. The waiting coins are not touched.
void ZoneReset(ParamsZoneBuilding& zone, int indexZone, int indexRegion);
