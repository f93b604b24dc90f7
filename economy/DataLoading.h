#pragma once
#include "economy/SavingFile.h"

// Builds the five data objects of a level in the binding start-up order (DataRegion, DataValue,
// DataGame, DataResources, DataShopRegion5); each is stored in its Use before its Setup runs,
// so DataGame's set-up sees the region restored from the save.
void LoadDataObjects(const SavePlace& place);
