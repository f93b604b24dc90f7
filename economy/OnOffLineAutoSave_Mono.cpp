#include "economy/OnOffLineAutoSave_Mono.h"

#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveFiles.h"
#include "economy/Ut_Offline.h"

bool OnOffLineAutoSave_Mono::Save() {
  if (levelStarted && !levelStarted()) return false;
  if (!DataGame::Use) return false;
  return WriteGameRecord(place_, DataGame::Use->MakeSave(place_.clock()));
}

bool OnOffLineAutoSave_Mono::SaveRegion() {
  if (!DataRegion::Use) return false;
  return WriteRegionRecord(place_, DataRegion::Use->MakeSave());
}

void OnOffLineAutoSave_Mono::OnApplicationPause(bool paused) {
  if (paused)
    absenceToMeasure_ = true;
  else
    MeasureAbsence();
  Save();
}

void OnOffLineAutoSave_Mono::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) MeasureAbsence();
}

void OnOffLineAutoSave_Mono::MeasureAbsence() {
  if (!absenceToMeasure_ || !DataGame::Use) return;
  absenceToMeasure_ = false;
  if (auto record = ReadGameRecord(place_)) {
    DataGame::Use->tempOfflineSeconds = Ut::GetOfflineSeconds(*record, place_.clock());
    DataGame::Use->tempDataSave = std::move(record);
  }
}
