/*
 * Reads the save once and hands that one result first to the region's set-up, then to the game's.
 */
#include "economy/DataLoading.h"

#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataResources.h"
#include "economy/DataSaveFiles.h"
#include "economy/DataShopRegion5.h"
#include "economy/DataValue.h"

void LoadDataObjects(const SavePlace& place) {
    SavedGame saved = ReadSavedGame(place);
    DataRegion::Use = std::make_unique<DataRegion>();
    DataRegion::Use->Setup(place, saved);
    DataValue::Use = std::make_unique<DataValue>();
    DataValue::Use->Setup();
    DataGame::Use = std::make_unique<DataGame>();
    // Moved only here, because the region's Setup above still needs saved.game to measure the
    // absence.
    DataGame::Use->Setup(place, std::move(saved.game));
    DataResources::Use = std::make_unique<DataResources>();
    DataShopRegion5::Use = std::make_unique<DataShopRegion5>();
    DataShopRegion5::Use->Setup();
}
