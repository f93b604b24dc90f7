#include "economy/OnOffLineAutoSave_Mono.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveFiles.h"
#include "economy/Ut_Offline.h"

void OnOffLineAutoSave_Mono::EndOfFrame() {
    if (!changed_) return;
    if (!writer_) {
        Save();
        return;
    }
    // The last save's files are in place before this one's are written (only a save right after
    // another waits here).
    Settle();
    std::optional<std::pair<DataSave, DataSaveStateRegion>> records = TakeRecords();
    if (!records) return;
    // Written now, so that a game killed after this frame finds it; flushed and put in place by the
    // writer while the next frames run.
    std::optional<WrittenCommit> written = WriteCommit(place_, std::move(records->first), std::move(records->second));
    if (!written) return;
    SavePlace place = place_;
    place.keepFolder = nullptr;
    writer_->Submit("game", [place = std::move(place), written = std::move(*written)] { FinishCommit(place, written); });
}

bool OnOffLineAutoSave_Mono::Save() {
    Settle();
    std::optional<std::pair<DataSave, DataSaveStateRegion>> records = TakeRecords();
    return records && CommitSavedGame(place_, std::move(records->first), std::move(records->second));
}

std::optional<std::pair<DataSave, DataSaveStateRegion>> OnOffLineAutoSave_Mono::TakeRecords() {
    if (held_) return std::nullopt;
    if (levelStarted && !levelStarted()) return std::nullopt;
    if (!DataGame::Use || !DataRegion::Use) return std::nullopt;
    // Whatever the outcome, this save took what changed; a failed one is tried again at the next.
    changed_ = false;
    // The clock as it is, even when it was set back: on the same start of the device the boot stamp
    // measures the next absence, and a stamp kept from ahead would freeze every later one.
    DataSave record = DataGame::Use->MakeSave(place_.clock());
    record.bootStamp = place_.boot();
    return std::pair{std::move(record), DataRegion::Use->MakeSave()};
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
    Settle();
    std::optional<DataSave> record = ReadGameRecord(place_);
    if (!record) return;
    DataGame& game = *DataGame::Use;
    const double seconds = Ut::GetOfflineSeconds(*record, place_.clock(), place_.boot());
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
    if (DataRegion::Use) DataRegion::Use->DataOfflineRelevantSave(seconds);
    game.tempOnStartGame = true;
}
