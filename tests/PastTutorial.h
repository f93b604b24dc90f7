#pragma once

#include "economy/DataGame.h"
#include "economy/DataLoading.h"
#include "economy/OnOffLineAutoSave_Mono.h"
#include "platform/engine/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

// The game record of a new game whose tutorial is over, saved in `dataDir` at the local device
// time `now` ("YYYY-MM-DDTHH:MM:SS"): a game started there at `now` finds the city with every
// button the lessons reveal (and pays the second or two the level took to load as an absence).
// `change` edits the record first.
// Shared by the tests of whole games that are not about the tutorial.
inline bool SavePastTutorial(const std::string& dataDir, const std::string& now,
                             const std::function<void(DataGame&)>& change = {}) {
    const std::optional<engine::LocalDateTime> local = engine::parseLocalDateTime(now);
    if (!local) return false;
    const double seconds = engine::DeviceClock(*local).utcSeconds();
    SavePlace place;
    place.folder = dataDir;
    place.syncWrites = false;
    place.clock = [seconds] { return DeviceTime(std::chrono::milliseconds(std::llround(seconds * 1000))); };
    LoadDataObjects(place);
    DataGame::Use->trainingOff = true;
    if (change) change(*DataGame::Use);
    const bool saved = OnOffLineAutoSave_Mono(place).Save();
    DataGame::Use.reset();
    return saved;
}
