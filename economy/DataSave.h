#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/DeviceClock.h"
#include "economy/MoneyGangsters.h"
#include "economy/ParamsZoneBuilding.h"
#include "economy/Roulette.h"
#include "economy/SingleEvent.h"

// Decimal texts of one zone's money values.
struct ParamBuildingBigIntegerSave {
    std::string coinAccrued = "0";
    std::string pricesUpgrade = "0";

    bool operator==(const ParamBuildingBigIntegerSave&) const = default;
};

// The game record as stored in "DataSave.dat.dat"; member names are the file's keys.
struct DataSave {
    bool txt_boss_reminderOn = false;
    bool FBLoggedInOn = false;
    bool popUpLikeOn = false;
    bool trainingOff = false;
    std::vector<bool> trainingLessons;
    // When the record was written; absent when the file lost it (no absence is then paid).
    std::optional<DeviceTime> dateTime;
    std::string curMoneyBigIntString = "0";
    int shopMultiMoneyX2 = 1;
    std::uint64_t curCrystal = 150;
    MoneyGangsters moneyGangsters;
    float watchmanTimer = 0;
    int multiGlobalMafiosoSpeedX2 = 1;
    int multiGlobalProfitX3 = 1;
    // Absent when the file had none (the shop's fresh counters stay).
    std::optional<std::vector<std::vector<int>>> shopBuyItems;
    int dailyReward_CurGetOn = 0;
    float dailyReward_timerToNextDailyReward = 0;
    float dailyReward_moneyGetXMulti = 1;
    float dailyReward_gangsterGetXMulti = 1;
    std::vector<ParamsZoneBuilding> paramsBuildingList;
    std::vector<ParamBuildingBigIntegerSave> paramsBuildingBigIntegerSave;
    bool onBunnerFriendsInfo = false;
    Roulette roulette;
    // Written for the analytics record; not read back.
    std::map<int, SingleEvent> buildingSingle;
    // Where the device's boot-time clock stood when the record was written (see BootStamp).
    std::optional<BootStamp> bootStamp;
    // Which save of the game wrote the record; the region record of the same save has the same
    // number. Absent in files of older versions.
    std::optional<std::int64_t> commitNumber;

    bool operator==(const DataSave&) const = default;
};

enum class StateRegion : int { off = 0, can = 1, enable = 2 };

// The region record as stored in "DataSaveStateRegion.dat.dat".
struct DataSaveStateRegion {
    int iRegion = 0;
    int valueMulti = 1;
    float timerFBsharing = 0;
    std::vector<StateRegion> listStateRegion;
    // As DataSave::commitNumber.
    std::optional<std::int64_t> commitNumber;

    bool operator==(const DataSaveStateRegion&) const = default;
};
