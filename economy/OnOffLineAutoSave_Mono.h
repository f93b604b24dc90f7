#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "economy/DataSave.h"
#include "economy/SaveWriter.h"
#include "economy/SavingFile.h"

// The saver of the level (registered as ID.monoAutoSave): the one place that writes the game.
// Code that changes lasting state calls Changed(); at the end of the frame the saver writes both
// records as one commit (DataGame::Use and DataRegion::Use): their new files are written there
// and then, and the game's SaveWriter flushes them and puts them in place while the next frames
// run, so a step that changes both never reaches the disk half done and no frame waits for it. The app-life
// notifications are wired to OnApplicationPause and OnApplicationFocus. A failed write keeps the
// game state and the old files; every save writes the whole state, so the next one makes up for it.
class OnOffLineAutoSave_Mono {
public:
    // With a `writer`, the saves at the end of a frame are flushed and put in place on its thread,
    // while the next frames run; without one, every save is done at once.
    explicit OnOffLineAutoSave_Mono(SavePlace place, SaveWriter* writer = nullptr)
        : place_(std::move(place)), writer_(writer) {}

    // Whether the level is started (the level chief exists); saves before that do nothing.
    // Unset means started.
    std::function<bool()> levelStarted;

    // Lasting state changed: the end of this frame saves it. Before the level starts there is
    // nothing to save (the level's start-up sets the state up from the saved game).
    void Changed() {
        if (!levelStarted || levelStarted()) changed_ = true;
    }
    // Saves when something changed during the frame; run once at its end. The files are written
    // at once; with a writer, it flushes them and puts them in place.
    void EndOfFrame();

    // Writes both records now (after any save still being written), the game record stamped with
    // the device time and the boot-time clock. False when nothing was written (no level or game
    // yet, saves held, or the write failed).
    bool Save();

    // Returns once the saves given to the writer are on disk: before the files are read, or written
    // by anything else.
    void Settle() {
        if (writer_) writer_->Wait();
    }

    // Another game was written over this one's files (an import): nothing of the running game is
    // saved until the level starts again on them (ReleaseHold).
    void HoldUntilReload() {
        Settle();
        held_ = true;
    }
    void ReleaseHold() {
        held_ = false;
        changed_ = false;
    }

    // The engine's pause notification, on pause and on resume: the game is saved both times; on
    // resume the absence is measured first (see OnApplicationFocus).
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
    // The two records as they are now, or nothing when there is nothing to save (as Save says).
    std::optional<std::pair<DataSave, DataSaveStateRegion>> TakeRecords();
    void MeasureAbsence();
    void PayWaitingAbsence();
    // Applies an absence of `seconds` since `record` to the game and the region, and marks what
    // waits for the return routine as paid (DataGame::tempOnStartGame).
    void Pay(const DataSave& record, double seconds);

    SavePlace place_;
    SaveWriter* writer_;
    bool changed_ = false;
    bool held_ = false;
    bool absenceToMeasure_ = false;
};
