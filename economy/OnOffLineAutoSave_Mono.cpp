#include "economy/OnOffLineAutoSave_Mono.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveFiles.h"
#include "economy/Ut_Offline.h"

bool OnOffLineAutoSave_Mono::Save() {
    if (levelStarted && !levelStarted()) return false;
    if (!DataGame::Use) return false;
    // Never earlier than the time already stored: a save made while the clock is set back would
    // otherwise pay the time it was set back by as an absence once the clock is set right.
    DeviceTime stamp = place_.clock();
    if (const auto& read = DataGame::Use->tempDataSave; read && read->dateTime)
        stamp = std::max(stamp, *read->dateTime);
    if (lastStamp_) stamp = std::max(stamp, *lastStamp_);
    if (!WriteGameRecord(place_, DataGame::Use->MakeSave(stamp))) return false;
    lastStamp_ = stamp;
    return true;
}

bool OnOffLineAutoSave_Mono::SaveRegion() {
    if (!DataRegion::Use) return false;
    return WriteRegionRecord(place_, DataRegion::Use->MakeSave());
}

void OnOffLineAutoSave_Mono::OnApplicationPause(bool paused) {
    if (paused) {
        absenceToMeasure_ = true;
        PayWaitingAbsence();
    } else {
        MeasureAbsence();
    }
    Save();
}

void OnOffLineAutoSave_Mono::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) MeasureAbsence();
}

void OnOffLineAutoSave_Mono::MeasureAbsence() {
    if (!absenceToMeasure_) return;
    absenceToMeasure_ = false;
    // Without a game the record stays as it was, and the level's start-up load measures it.
    if (!DataGame::Use) return;
    std::optional<DataSave> record = ReadGameRecord(place_);
    if (!record) return;
    DataGame& game = *DataGame::Use;
    const double seconds = Ut::GetOfflineSeconds(*record, place_.clock());
    if (game.tempOfflineSeconds == 0) {
        // Nothing waits for the return routine: this absence is its to pay.
        game.tempOnStartGame = false;
        game.tempOfflineSeconds = seconds;
        game.tempDataSave = std::move(record);
        return;
    }
    // The routine has yet to greet an absence that is paid already (at the start-up load, or at
    // this pause): it will take all it finds as paid, so this one is paid now, and the greeting
    // counts both.
    const double waiting = game.tempOfflineSeconds;
    Pay(*record, seconds);
    game.tempOfflineSeconds = std::max(waiting, 0.0) + std::max(seconds, 0.0);
    game.tempDataSave = std::move(record);
}

void OnOffLineAutoSave_Mono::PayWaitingAbsence() {
    if (!DataGame::Use) return;
    DataGame& game = *DataGame::Use;
    if (game.tempOfflineSeconds == 0 || game.tempOnStartGame || !game.tempDataSave) return;
    // A second pause before the return routine ran (no frame between): the first absence is paid
    // now, before the next one is measured, and the pause's save keeps it.
    Pay(*game.tempDataSave, game.tempOfflineSeconds);
}

void OnOffLineAutoSave_Mono::Pay(const DataSave& record, double seconds) {
    DataGame& game = *DataGame::Use;
    game.tempOfflineSeconds = seconds;
    game.DataOfflineRelevantSave(record);
    // The region measures from the record too: up to the moment this absence ended.
    if (DataRegion::Use && record.dateTime)
        DataRegion::Use->DataOfflineRelevantSave(
            record,
            *record.dateTime + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    game.tempOnStartGame = true;
}
