#pragma once
#include <functional>
#include <optional>

#include "economy/DataSave.h"
#include "economy/SavingFile.h"

// The save operation of the level (registered as ID.monoAutoSave). Any code that changes lasting
// state calls Save() right after; the app-life notifications are wired to OnApplicationPause and
// OnApplicationFocus. A failed write keeps the game state and the old file; every save writes
// the whole state, so the next one makes up for it.
class OnOffLineAutoSave_Mono {
public:
    explicit OnOffLineAutoSave_Mono(SavePlace place) : place_(std::move(place)) {}

    // Whether the level is started (the level chief exists); saves before that do nothing.
    // Unset means started.
    std::function<bool()> levelStarted;

    // Writes the game record (DataGame::Use) stamped with the device time, or with the time of the
    // record read or written last when that is later. False when nothing was written (no level or
    // game yet, or the write failed).
    bool Save();
    // Writes the region record (DataRegion::Use): after a region purchase, a share, friends.
    bool SaveRegion();

    // The engine's pause notification, on pause and on resume: the game record is written both
    // times; on resume the absence is measured first (see OnApplicationFocus).
    void OnApplicationPause(bool paused);
    // Regaining focus re-reads the game record and measures the absence since it
    // (DataGame::tempOfflineSeconds, tempDataSave) for the offline routine to pay. The absence is
    // measured once per pause, by whichever of resume and focus comes first, so a resume save
    // cannot hide it. Every absence is paid once: one that comes while the routine has yet to take
    // the last (on the loading screen, or two pauses with no frame between) is paid here and
    // added to the absence the routine greets.
    void OnApplicationFocus(bool hasFocus);

    const SavePlace& place() const { return place_; }

private:
    void MeasureAbsence();
    void PayWaitingAbsence();
    // Applies an absence of `seconds` since `record` to the game and the region, and marks what
    // waits for the return routine as paid (DataGame::tempOnStartGame).
    void Pay(const DataSave& record, double seconds);

    SavePlace place_;
    bool absenceToMeasure_ = false;
    std::optional<DeviceTime> lastStamp_;
};
