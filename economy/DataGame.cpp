#include "economy/DataGame.h"

#include <algorithm>

#include "economy/DataConstants.h"
#include "economy/DataRegion.h"
#include "economy/DataSaveCopy.h"
#include "economy/DataSaveFiles.h"
#include "economy/DataShop.h"
#include "economy/EconomyLog.h"
#include "economy/Ut_Offline.h"
#include "economy/ZoneEconomy.h"

void DataGame::Setup(const SavePlace& savePlace, std::optional<DataSave> record) {
    place = savePlace;
    txt_boss_reminderOn = false;
    popUpLikeOn = false;
    trainingOff = false;
    tempOnStartGame = true;
    coefficient_ratio100 = 100;
    trainingLessons.clear();
    curMoney = 0;
    shopMultiMoneyX5 = 1;
    curCrystal = 150;
    moneyGangsters = MoneyGangsters(DataConstants::constGangsterPower);
    WatchmanTimer(0);
    AuditorTimer(0);

    ShopSet(record);

    dailyReward_CurGetOn = 0;
    onBunnerFriendsInfo = false;
    multiGlobalMafiosoSpeedX2 = 1;
    multiGlobalProfitX3 = 1;
    dailyReward_gangsterGetXMulti = 1;
    dailyReward_timerToNextDailyReward = 0;
    dailyReward_moneyGetXMulti = 1;

    zoneBuildingDict.clear();
    // A zone the save lacks starts at the first price of the region in play.
    const int region = DataRegion::Use ? DataRegion::Use->iRegion : 0;
    for (int z = 1; z <= DataConstants::zoneCount; ++z) {
        ParamsZoneBuilding zone;
        zone.pricesUpgrade = DataConstants::GetParamsZone(z, region).pricesUpgrade;
        zoneBuildingDict.emplace(z, std::move(zone));
    }
    buildingSingle = SingleEventTable();
    roulette = Roulette();

    DataLoadFull(std::move(record));

    StaticRoulette::GiveBackCutSpin(roulette, curCrystal);
    if (std::uint64_t owed = moneyGangsters.TempMoneyGangstersBossWork(); owed != 0) {
        moneyGangsters.ValMoneyGangsters(moneyGangsters.ValMoneyGangsters() + owed);
        moneyGangsters.TempMoneyGangstersBossWork(0);
        for (auto& [z, zone] : zoneBuildingDict) {
            // A coin left on a lot would keep it from ever producing once it is bought again.
            ZoneEconomy::Forfeit(zone);
            if (zone.onBildingZone)
                ZoneEconomy::Reset(zone, z, DataRegion::Use->iRegion, DataShop::KeptZoneIncomeX(saveShopBuyItems, z));
        }
    }
}

void DataGame::ShopSet() {
    // The counters as they stand, which the saver may not have written yet.
    DataSave live;
    live.shopBuyItems = saveShopBuyItems;
    ShopSet(live);
}

void DataGame::ShopSet(const std::optional<DataSave>& saved) {
    DataShop::InitAllShopItemsVersion();
    std::vector<std::vector<int>> counters;
    for (const auto* list : DataShop::allShopItemsVersion) counters.emplace_back(list->size(), 1);
    // List 0 (the money upgrades of the region) always starts fresh.
    if (saved && saved->shopBuyItems) CopyCounters(*saved->shopBuyItems, counters, 1);
    saveShopBuyItems = std::move(counters);
}

void DataGame::DataLoadFull(std::optional<DataSave> record) {
    if (!record) return;
    const DeviceTime now = place.clock();
    tempOfflineSeconds = Ut::GetOfflineSeconds(*record, now, place.boot());
    if (Ut::StampAhead(*record, now))
        EconomyLog("save: the game was saved at a time ahead of the device's clock; that time is taken as now");
    tempDataSave = record;

    LoadMembers<DataSave, DataGame> load{*record, *this, DataRegion::Use ? DataRegion::Use->iRegion : 0};
    GameRecordMembers(load);
    DataOfflineRelevantSave(*record);
}

BigInteger DataGame::GetTimeProfit(double offlineSeconds) {
    BigInteger paid = 0;
    // During a hand-over the city is the boss's: what it makes meanwhile is forfeit anyway.
    if (moneyGangsters.TempMoneyGangstersBossWork() != 0) return paid;
    const int region = DataRegion::Use->iRegion;
    for (auto& [z, zone] : zoneBuildingDict) {
        const float speed = DataConstants::GetSpeedProductionZone(*this, z, region);
        const BigInteger income =
            DataConstants::GetProductionMoneyToThisLevelBilding(*this, *DataRegion::Use, z, region);
        if (zone.onAutoHarvest) {
            const BigInteger coins = income * BigIntegerFromDouble(speed * offlineSeconds);
            zone.coinAccrued += coins;
            paid += coins;
        } else if (zone.onBildingZone && zone.coinAccrued == 0) {
            // Without automatic harvest a zone finishes at most the cycle it was in.
            zone.curProgressBar = std::min(1.0f, speed * static_cast<float>(offlineSeconds) + zone.curProgressBar);
            if (zone.curProgressBar == 1.0f) {
                zone.coinAccrued += income;
                paid += income;
            }
        }
    }
    return paid;
}

BigInteger DataGame::ItemTimeUp(float inputFuture) {
    const double skip = inputFuture;
    WatchmanTimer(static_cast<float>(WatchmanTimer() - skip));
    return GetTimeProfit(skip);
}

BigInteger DataGame::ItemTimeUpPreview(float inputFuture) const {
    // The very skip, on a copy: the watchman's time runs down before the buildings are paid.
    DataGame after = *this;
    return after.ItemTimeUp(inputFuture);
}

void DataGame::DataOfflineRelevantSave(const DataSave& dataSave) {
    // A clock set back gives a negative absence: it counts as none, so no timer runs backwards.
    const double s = std::max(tempOfflineSeconds, 0.0);
    WatchmanTimer(static_cast<float>(WatchmanTimer() - s));
    if (dailyReward_timerToNextDailyReward > 0) dailyReward_timerToNextDailyReward -= static_cast<float>(s);
    StaticRoulette::AuditSaveRoulette(roulette, s);
    limitOfflineSeconds = Ut::GetLimitOfflineSeconds(dataSave, s);
    limitOfflineEarned = GetTimeProfit(limitOfflineSeconds);
}

DataSave DataGame::MakeSave(DeviceTime now) const {
    DataSave save;
    SaveMembers<DataGame, DataSave> members{*this, save, now};
    // Loading walks this same member list, so a member added to it is both saved and restored.
    GameRecordMembers(members);
    return save;
}
