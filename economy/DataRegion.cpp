/*
 * Restores the region's state from its record, runs the share timer down by the absence and builds
 * the record to save, with one member table serving both directions.
 */
#include "economy/DataRegion.h"

#include <algorithm>

#include "economy/DataSaveCopy.h"
#include "economy/DataSaveFiles.h"
#include "economy/Ut_Offline.h"

void DataRegion::Setup(const SavePlace& place, const SavedGame& saved) {
    iRegion = 0;
    valueMulti = 1;
    if (listStateRegion.empty())
        listStateRegion = {StateRegion::enable, StateRegion::can, StateRegion::off,
                           StateRegion::off,    StateRegion::off, StateRegion::off};
    timerFBsharing = 0;
    if (saved.region) {
        LoadMembers<DataSaveStateRegion, DataRegion> load{*saved.region, *this};
        RegionRecordMembers(load);
    }
    // Follows the load so that the absence comes off the restored timer, not the 0 set above.
    if (saved.game) DataOfflineRelevantSave(Ut::GetOfflineSeconds(*saved.game, place.clock(), place.boot()));
}

void DataRegion::DataOfflineRelevantSave(double seconds) {
    // A timer of 20 after 30 seconds away ends at -10, and later absences leave it there.
    tempOfflineSeconds = seconds;
    // A clock set back gives a negative absence; it must not wind the timer up again.
    if (timerFBsharing > 0) timerFBsharing -= static_cast<float>(std::max(tempOfflineSeconds, 0.0));
}

DataSaveStateRegion DataRegion::MakeSave() const {
    DataSaveStateRegion save;
    SaveMembers<DataRegion, DataSaveStateRegion> members{*this, save};
    RegionRecordMembers(members);
    return save;
}
