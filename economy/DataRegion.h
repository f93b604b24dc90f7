#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "economy/DataSave.h"
#include "economy/DataSaveFiles.h"
#include "economy/SavingFile.h"
#include "platform/session/SessionAccess.h"

// The current region (0 to 5), its income multiplier, the state of every region on the world map,
// the social-share timer and the length of the last absence. One shared object (DataRegion::Use).
struct DataRegion {
    int iRegion = 0;
    int valueMulti = 1;
    std::vector<StateRegion> listStateRegion;
    float timerFBsharing = 0;
    double tempOfflineSeconds = 0;

    // Defaults, then the region record, then the absence since the game record (the saved game is
    // read once per start by the caller, and its game record handed on to DataGame::Setup). Runs
    // first of the data objects at level start.
    void Setup(const SavePlace& place, const SavedGame& saved);
    // Keeps the absence (seconds, as the game measured it) and runs the share timer down by it.
    void DataOfflineRelevantSave(double seconds);

    DataSaveStateRegion MakeSave() const;

    static constexpr SessionOwned<DataRegion> Use{};
};
