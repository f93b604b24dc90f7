/*
 * Restores the region's state at level start and turns it back into a record; loading and saving
 * walk the same member table, so both cover the same members.
 */
#include "economy/DataRegion.h"

#include <algorithm>

#include "economy/DataSaveCopy.h"
#include "economy/DataSaveFiles.h"
#include "economy/Ut_Offline.h"

void DataRegion::Setup(const SavePlace& place, const std::optional<DataSave>& gameRecord) {
    iRegion = 0;
    valueMulti = 1;
    // Only an empty list is filled, so states already held survive another Setup.
    if (listStateRegion.empty())
        listStateRegion = {StateRegion::enable, StateRegion::can, StateRegion::off,
                           StateRegion::off,    StateRegion::off, StateRegion::off};
    timerFBsharing = 0;
    if (auto record = ReadRegionRecord(place)) {
        LoadMembers<DataSaveStateRegion, DataRegion> load{*record, *this};
        RegionRecordMembers(load);
    }
    // Must follow the load, because the absence is taken off the restored timer: 100 left and 30
    // seconds away gives 70.
    if (gameRecord) DataOfflineRelevantSave(*gameRecord, place.clock());
}

void DataRegion::DataOfflineRelevantSave(const DataSave& dataSave, DeviceTime now) {
    tempOfflineSeconds = Ut::GetOfflineSeconds(dataSave, now);
    // A clock set back gives a negative absence; it must not wind the timer up again.
    if (timerFBsharing > 0) timerFBsharing -= static_cast<float>(std::max(tempOfflineSeconds, 0.0));
}

DataSaveStateRegion DataRegion::MakeSave() const {
    DataSaveStateRegion save;
    SaveMembers<DataRegion, DataSaveStateRegion> members{*this, save};
    RegionRecordMembers(members);
    return save;
}
