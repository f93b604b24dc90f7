#pragma once
#include <cstdint>
#include <limits>

#include "economy/DataConstants.h"
#include "economy/DataGame.h"
#include "economy/DataRegion.h"
#include "economy/DataSave.h"
#include "economy/RecordMembers.h"

// The member tables of the game and region records and of the records inside them (RecordMembers.h
// says how a table is read), in file order. Their archives: the BSON writer and reader
// (DataSaveBson.cpp), the copy between live and saved record (DataSaveCopy.h) and the dump
// (app/GameDump.cpp). A new member is one line here, wrapped in Since(v, …) with v the format
// version it comes with (kSaveFormatVersion raised to it), so that older files read whole.

namespace record_limits {
inline constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
// Unsigned 64-bit counts are stored as signed ones, so their range ends here and not at 2^64 - 1.
inline constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
} // namespace record_limits

// Both counts are reached through Property, which takes a getter and a setter overloaded under one
// name; that is why the same member is written twice.
template <class A>
void GangsterMembers(A& a) {
    using G = MoneyGangsters;
    using namespace record_limits;
    using Count = Property<G, std::uint64_t>;
    a.Float(Own("powerMoneyGangsters", &G::powerMoneyGangsters),
            {DataConstants::constGangsterPower, 0, 1e6, Outside::fallback});
    a.Int64(Own("ValMoneyGangsters", Count{&G::ValMoneyGangsters, &G::ValMoneyGangsters}),
            {0, 0, int64Max, Outside::lost});
    a.Int64(Own("TempMoneyGangstersBossWork", Count{&G::TempMoneyGangstersBossWork, &G::TempMoneyGangstersBossWork}),
            {0, 0, int64Max, Outside::lost});
}

template <class A>
void RouletteMembers(A& a) {
    using namespace record_limits;
    a.Int32(Own("numFreeRotat", Property<Roulette, int>{&Roulette::numFreeRotat, &Roulette::numFreeRotat}),
            {DataRoulette::numFreeRotatMaxDefault, 0, int32Max, Outside::clamp});
    a.Floats(Own("listTimeToNewrotation", &Roulette::listTimeToNewrotation), DataRoulette::numFreeRotatMaxDefault, 0,
             DataRoulette::roulette_time);
    // Files of the first version written before the wheel kept it lack it.
    a.Int32(Since(2, Own("spinPaid", &Roulette::spinPaid)),
            {Roulette::notPaid, Roulette::notPaid, Roulette::paidFreeSpin, Outside::fallback});
}

// The saved and live zones share this type, so LoadMembers assigns a list entry whole and then
// replaces only the two amounts.
template <class A>
void ZoneMembers(A& a) {
    using Z = ParamsZoneBuilding;
    using namespace record_limits;
    a.Bool(Own("onBildingZone", &Z::onBildingZone), false);
    a.Int64(Own("levelZone", &Z::levelZone), {1, 1, int64Max, Outside::fallback});
    a.Float(Own("curProgressBar", &Z::curProgressBar), {0, 0, 1, Outside::clamp});
    a.Int32(Own("curSegmentNumer", &Z::curSegmentNumer), {1, 0, DataConstants::segmentUpgradeNumerMax, Outside::clamp});
    a.Bool(Own("onAutoHarvest", &Z::onAutoHarvest), false);
    // The shop multiplies this by 3, so the least value is 1: from a stored 0 each later purchase
    // would give 0 × 3 = 0. A zone's three shop items take it from 1 to 27.
    a.Int32(Own("multiZoneCountMoneyToOneTimeX", &Z::multiZoneCountMoneyToOneTimeX),
            {1, 1, int32Max, Outside::fallback});
    // The lower bound is just above zero, so 0 and negative values fall back to 1 while fractions
    // such as 0.5 are kept.
    a.Float(Own("multiZoneSpeedX", &Z::multiZoneSpeedX), {1, 1e-30, 1e30, Outside::fallback});
    // Written for completeness; the loader takes these from paramsBuildingBigIntegerSave, whose
    // text of the same amount is named beside each.
    a.MoneyWrittenOnly(Own("coinAccrued", &Z::coinAccrued), &ParamBuildingBigIntegerSave::coinAccrued);
    a.MoneyWrittenOnly(Own("pricesUpgrade", &Z::pricesUpgrade), &ParamBuildingBigIntegerSave::pricesUpgrade);
    a.Int32(Own("OnNumFriends", Property<Z, int>{&Z::OnNumFriends, &Z::OnNumFriends}),
            {0, 0, DataConstants::constFriendsMaxNum, Outside::clamp});
}

// One entry per zone: entry i belongs to entry i of the zone list, which is zone i + 1.
// LoadMembers stops at the end of the shorter list.
template <class A>
void ZoneMoneyMembers(A& a) {
    a.Money(Own("coinAccrued", &ParamBuildingBigIntegerSave::coinAccrued));
    a.Money(Own("pricesUpgrade", &ParamBuildingBigIntegerSave::pricesUpgrade));
}

template <class A>
void SingleEventMembers(A& a) {
    a.Bool(Own("enable", &SingleEvent::enable), false);
    a.Text(Own("nameEvent", &SingleEvent::nameEvent));
}

// The game record, "DataSave.dat.dat" and DataGame. `Live` members are kept only while playing
// (and dumped); `Time` is only saved.
template <class A>
void GameRecordMembers(A& a) {
    using S = DataSave;
    using G = DataGame;
    using namespace record_limits;
    using Timer = Property<G, float>;
    a.Live("tempOnStartGame", &G::tempOnStartGame);
    a.Live("tempOfflineSeconds", &G::tempOfflineSeconds);
    a.Live("tempDataSave", &G::tempDataSave);
    a.Live("coefficient_ratio100", &G::coefficient_ratio100);
    a.Bool(Pair("txt_boss_reminderOn", &S::txt_boss_reminderOn, &G::txt_boss_reminderOn), false);
    a.Bool(Pair("FBLoggedInOn", &S::FBLoggedInOn, &G::FBLoggedInOn), false);
    a.Bool(Pair("popUpLikeOn", &S::popUpLikeOn, &G::popUpLikeOn), false);
    a.Bool(Pair("trainingOff", &S::trainingOff, &G::trainingOff), false);
    a.Flags(Pair("trainingLessons", &S::trainingLessons, &G::trainingLessons), DataConstants::lessonCount);
    a.Live("limitOfflineSeconds", &G::limitOfflineSeconds);
    a.Live("limitOfflineEarned", &G::limitOfflineEarned);
    a.Time("dateTime", &S::dateTime);
    a.Money(Pair("curMoneyBigIntString", &S::curMoneyBigIntString, "curMoney", &G::curMoney));
    a.Int32(Pair("shopMultiMoneyX2", &S::shopMultiMoneyX2, "shopMultiMoneyX5", &G::shopMultiMoneyX5),
            {1, 1, int32Max, Outside::fallback});
    a.Int64(Pair("curCrystal", &S::curCrystal, &G::curCrystal), {150, 0, int64Max, Outside::lost});
    a.Document(Pair("moneyGangsters", &S::moneyGangsters, &G::moneyGangsters), Outside::lost,
               [](auto& inner) { GangsterMembers(inner); });
    a.Float(Pair("watchmanTimer", &S::watchmanTimer, "WatchmanTimer", Timer{&G::WatchmanTimer, &G::WatchmanTimer}),
            {0, 0, 86400, Outside::clamp});
    a.Int32(Pair("multiGlobalMafiosoSpeedX2", &S::multiGlobalMafiosoSpeedX2, &G::multiGlobalMafiosoSpeedX2),
            {1, 1, int32Max, Outside::fallback});
    a.Int32(Pair("multiGlobalProfitX3", &S::multiGlobalProfitX3, &G::multiGlobalProfitX3),
            {1, 1, int32Max, Outside::fallback});
    a.Counters(Pair("shopBuyItems", &S::shopBuyItems, "saveShopBuyItems", &G::saveShopBuyItems));
    a.Int32(Pair("dailyReward_CurGetOn", &S::dailyReward_CurGetOn, &G::dailyReward_CurGetOn),
            {0, 0, 20, Outside::clamp});
    // Below 0 once a claim is due: the game writes such values itself.
    a.Float(Pair("dailyReward_timerToNextDailyReward", &S::dailyReward_timerToNextDailyReward,
                 &G::dailyReward_timerToNextDailyReward),
            {0, std::numeric_limits<float>::lowest(), DataConstants::timerToNextDailyReward, Outside::clamp});
    a.Float(Pair("dailyReward_moneyGetXMulti", &S::dailyReward_moneyGetXMulti, &G::dailyReward_moneyGetXMulti),
            {1, 1, 1e6, Outside::fallback});
    a.Float(Pair("dailyReward_gangsterGetXMulti", &S::dailyReward_gangsterGetXMulti, &G::dailyReward_gangsterGetXMulti),
            {1, 1, 1e6, Outside::fallback});
    // The live zones are one map; the file keeps their state and their money texts in two lists.
    a.Zones(Pair("paramsBuildingList", &S::paramsBuildingList, "zoneBuildingDict", &G::zoneBuildingDict),
            Own("paramsBuildingBigIntegerSave", &S::paramsBuildingBigIntegerSave));
    a.Bool(Pair("onBunnerFriendsInfo", &S::onBunnerFriendsInfo, &G::onBunnerFriendsInfo), false);
    a.Document(Pair("roulette", &S::roulette, &G::roulette), Outside::fallback,
               [](auto& inner) { RouletteMembers(inner); });
    a.Events(Pair("buildingSingle", &S::buildingSingle, &G::buildingSingle));
    a.Live("AuditorTimer", Timer{&G::AuditorTimer, &G::AuditorTimer});
}

// The region record, "DataSaveStateRegion.dat.dat" and DataRegion.
template <class A>
void RegionRecordMembers(A& a) {
    using S = DataSaveStateRegion;
    using G = DataRegion;
    // InitList0 uses this as a subscript into the zone prices without a check of its own, so the
    // range must end at the last region.
    a.Int32(Pair("iRegion", &S::iRegion, &G::iRegion), {0, 0, DataConstants::regionCount - 1, Outside::lost});
    // The greatest accepted value is the last entry of arrMultiToProfit, so a change at the end of
    // that table also changes which files are in range.
    a.Int32(Pair("valueMulti", &S::valueMulti, &G::valueMulti),
            {1, 1, DataConstants::arrMultiToProfit.back(), Outside::lost});
    a.Float(Pair("timerFBsharing", &S::timerFBsharing, &G::timerFBsharing),
            {0, 0, DataConstants::timerFBsharing, Outside::clamp});
    a.States(Pair("listStateRegion", &S::listStateRegion, &G::listStateRegion));
    a.Live("tempOfflineSeconds", &G::tempOfflineSeconds);
}
