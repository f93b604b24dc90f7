#include "app/GameDump.h"

#include "app/Game.h"
#include "core/ProcessorAI.h"
#include "core/input/ScreenView.h"
#include "core/UtilityChief.h"
#include "economy/BigInteger.h"
#include "economy/DataGame.h"
#include "economy/DataPlayerSettings.h"
#include "economy/DataRegion.h"
#include "platform/engine/DrawListBuilder.h"
#include "platform/engine/Scene.h"

#include <fstream>

namespace app {

namespace {

using nlohmann::json;

json Money(const BigInteger& value) { return BigIntegerToText(value); }

json Zone(const ParamsZoneBuilding& z) {
    return {{"onBildingZone", z.onBildingZone},
            {"levelZone", z.levelZone},
            {"curProgressBar", z.curProgressBar},
            {"curSegmentNumer", z.curSegmentNumer},
            {"onAutoHarvest", z.onAutoHarvest},
            {"multiZoneCountMoneyToOneTimeX", z.multiZoneCountMoneyToOneTimeX},
            {"multiZoneSpeedX", z.multiZoneSpeedX},
            {"coinAccrued", Money(z.coinAccrued)},
            {"pricesUpgrade", Money(z.pricesUpgrade)},
            {"OnNumFriends", z.OnNumFriends()}};
}

json GameRecord(const DataGame& g) {
    json zones = json::object();
    for (const auto& [zone, record] : g.zoneBuildingDict) zones[std::to_string(zone)] = Zone(record);
    json singles = json::object();
    for (const auto& [key, event] : g.buildingSingle)
        singles[std::to_string(key)] = {{"enable", event.enable}, {"nameEvent", event.nameEvent}};
    json saved = nullptr;
    if (g.tempDataSave) saved = {{"curMoneyBigIntString", g.tempDataSave->curMoneyBigIntString}};
    return {{"tempOnStartGame", g.tempOnStartGame},
            {"tempOfflineSeconds", g.tempOfflineSeconds},
            {"tempDataSave", saved},
            {"coefficient_ratio100", g.coefficient_ratio100},
            {"txt_boss_reminderOn", g.txt_boss_reminderOn},
            {"FBLoggedInOn", g.FBLoggedInOn},
            {"popUpLikeOn", g.popUpLikeOn},
            {"trainingOff", g.trainingOff},
            {"trainingLessons", g.trainingLessons},
            {"limitOfflineSeconds", g.limitOfflineSeconds},
            {"curMoney", Money(g.curMoney)},
            {"shopMultiMoneyX5", g.shopMultiMoneyX5},
            {"curCrystal", g.curCrystal},
            {"moneyGangsters",
             {{"powerMoneyGangsters", g.moneyGangsters.powerMoneyGangsters},
              {"ValMoneyGangsters", g.moneyGangsters.ValMoneyGangsters()},
              {"TempMoneyGangstersBossWork", g.moneyGangsters.TempMoneyGangstersBossWork()}}},
            {"zoneBuildingDict", zones},
            {"saveShopBuyItems", g.saveShopBuyItems},
            {"multiGlobalMafiosoSpeedX2", g.multiGlobalMafiosoSpeedX2},
            {"multiGlobalProfitX3", g.multiGlobalProfitX3},
            {"dailyReward_CurGetOn", g.dailyReward_CurGetOn},
            {"dailyReward_timerToNextDailyReward", g.dailyReward_timerToNextDailyReward},
            {"dailyReward_moneyGetXMulti", g.dailyReward_moneyGetXMulti},
            {"dailyReward_gangsterGetXMulti", g.dailyReward_gangsterGetXMulti},
            {"onBunnerFriendsInfo", g.onBunnerFriendsInfo},
            {"roulette",
             {{"numFreeRotat", g.roulette.numFreeRotat()}, {"listTimeToNewrotation", g.roulette.listTimeToNewrotation}}},
            {"buildingSingle", singles},
            {"WatchmanTimer", g.WatchmanTimer()},
            {"AuditorTimer", g.AuditorTimer()}};
}

json RegionRecord(const DataRegion& r) {
    json states = json::array();
    for (StateRegion s : r.listStateRegion) states.push_back(int(s));
    return {{"iRegion", r.iRegion},
            {"valueMulti", r.valueMulti},
            {"listStateRegion", states},
            {"timerFBsharing", r.timerFBsharing},
            {"tempOfflineSeconds", r.tempOfflineSeconds}};
}

json Objects(const engine::Scene& scene) {
    const engine::CameraView view = ScreenView::Current();
    json objects = json::array();
    scene.forEach(
        [&](engine::SceneObject& o) {
            const engine::Vec2 at = view.worldToView(o.position());
            json entry = {{"path", o.path()}, {"name", o.name}, {"view", {at.x, at.y}}, {"visible", engine::isShown(o)}};
            if (o.text) entry["text"] = o.text->text;
            objects.push_back(std::move(entry));
        },
        true);
    return objects;
}

} // namespace

json DumpGame(const app::Game& game) {
    json dump;
    dump["keyStateGame"] = UtilityChief::StateGame();
    dump["scene"] = game.scene().index();
    dump["time"] = game.time();
    dump["frames"] = game.frames();
    dump["onWorkStarter"] = ProcessorAI::onWorkStarter;
    dump["deviceTime"] = engine::formatLocalDateTime(game.clock().nowLocal());
    dump["game"] = DataGame::Use ? GameRecord(*DataGame::Use) : json(nullptr);
    dump["region"] = DataRegion::Use ? RegionRecord(*DataRegion::Use) : json(nullptr);
    if (const DataPlayerSettings* p = DataPlayerSettings::Use.get())
        dump["player"] = {{"sound", p->sound},
                          {"soundVolume", p->soundVolume},
                          {"notation", std::string(NotationName(p->notation))},
                          {"language", p->language}};
    dump["objects"] = Objects(game.scene());
    return dump;
}

bool WriteDump(const app::Game& game, const std::string& file, std::string& error) {
    std::ofstream out(file);
    if (out) out << DumpGame(game).dump(2) << '\n';
    if (!out) {
        error = "cannot write the dump " + file;
        return false;
    }
    return true;
}

} // namespace app
