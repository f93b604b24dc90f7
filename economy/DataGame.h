#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "economy/BigInteger.h"
#include "economy/DataSave.h"
#include "economy/MoneyGangsters.h"
#include "economy/ParamsZoneBuilding.h"
#include "economy/Roulette.h"
#include "economy/SavingFile.h"
#include "economy/SingleEvent.h"
#include "platform/session/SessionAccess.h"

// The player's progress in the current region. One shared object (DataGame::Use) that every
// subsystem reads and writes directly on the main thread; code that changes lasting state saves
// right after (OnOffLineAutoSave_Mono::Save).
struct DataGame {
    bool tempOnStartGame = true;
    double tempOfflineSeconds = 0;
    std::optional<DataSave> tempDataSave;
    int coefficient_ratio100 = 100;
    bool txt_boss_reminderOn = false;
    bool FBLoggedInOn = false;
    bool popUpLikeOn = false;
    bool trainingOff = false;
    std::vector<bool> trainingLessons;
    double limitOfflineSeconds = 0;
    // What the last absence's pay-out added to the lots (the coins already waiting not counted).
    BigInteger limitOfflineEarned = 0;
    BigInteger curMoney = 0;
    int shopMultiMoneyX5 = 1;
    std::uint64_t curCrystal = 150;
    MoneyGangsters moneyGangsters{0.02f};
    // Zones 1 to 9. The records keep their addresses for the life of the object.
    std::map<int, ParamsZoneBuilding> zoneBuildingDict;
    std::vector<std::vector<int>> saveShopBuyItems;
    int multiGlobalMafiosoSpeedX2 = 1;
    int multiGlobalProfitX3 = 1;
    int dailyReward_CurGetOn = 0;
    float dailyReward_timerToNextDailyReward = 0;
    float dailyReward_moneyGetXMulti = 1;
    float dailyReward_gangsterGetXMulti = 1;
    bool onBunnerFriendsInfo = false;
    Roulette roulette;
    std::map<int, SingleEvent> buildingSingle;

    // Seconds of watchman presence left, clamped to [0, 86400].
    float WatchmanTimer() const { return watchmanTimer; }
    void WatchmanTimer(float value) { watchmanTimer = std::clamp(value, 0.0f, 86400.0f); }
    // Seconds until the auditor may come, clamped to [0, +inf).
    float AuditorTimer() const { return auditorTimer; }
    void AuditorTimer(float value) { auditorTimer = std::max(value, 0.0f); }

    // Defaults, the shop counters, the saved game record (as read for this start, if any) and the
    // absence since it; then the gangsters still owed from a hand-over. Runs once per level start,
    // after DataRegion's and DataValue's.
    void Setup(const SavePlace& place, std::optional<DataSave> record);
    // Rebuilds the shop catalogue and its counters (lists 1 to 3 from the last save).
    void ShopSet();
    void ShopSet(const std::optional<DataSave>& saved);
    // Restores the saved game record, if any, and applies the absence since it was written.
    void DataLoadFull(std::optional<DataSave> record);
    // Pays the buildings for a span of time; returns what they earned (coins added to the lots).
    BigInteger GetTimeProfit(double offlineSeconds);
    // A time skip bought or won: the watchman's time runs down and the buildings pay. Returns the pay.
    BigInteger ItemTimeUp(float inputFuture);
    // What ItemTimeUp(inputFuture) would pay now, changing nothing.
    BigInteger ItemTimeUpPreview(float inputFuture) const;
    // Applies the absence `tempOfflineSeconds` to the timers and pays it out (capped at 10 hours).
    void DataOfflineRelevantSave(const DataSave& dataSave);

    // The record written by a save at the given moment.
    DataSave MakeSave(DeviceTime now) const;

    // Where this game's saves live.
    SavePlace place;

    static constexpr SessionOwned<DataGame> Use{};

private:
    float watchmanTimer = 0;
    float auditorTimer = 0;
};
