/*
 * Sends named events to simulated outside services, each as a debug line and, when a journal is in
 * use, a journal record. The one-time and repeatable variants settle whether and under which name
 * an event goes out, then pass it to SendMetricaEvent, which reports it to four services in a
 * fixed order. Social app events skip that fan-out and go to one service.
 */
#include "services/analytics/DataMetrica.h"

#include "economy/DataGame.h"
#include "services/ServiceLog.h"
#include "services/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace DataMetrica {

namespace {

// A null value is left out of the log line but still reaches the journal, as "value": null.
void Report(std::string_view service, std::string_view name, const nlohmann::json& value) {
    std::ostringstream line;
    line << service << ": event " << name;
    if (!value.is_null()) line << " " << value.dump();
    ServiceLog(line.str());
    if (AnalyticsJournal::Use) AnalyticsJournal::Use->Record(service, name, value);
}

} // namespace

const std::map<std::string, std::string>& multi_Other() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        for (const char* name :
             {"multi_auditor", "multi_roulette", "multi_dailyReward", "multi_spy", "multi_boss", "multi_chemist",
              "multi_helicopter", "multi_seeADS_upgradeBuilding", "ADS_Closed", "multi_randomADS_start",
              "multi_randomADS_watchEnd", "ADS_FailedToLoad", "ADS_FailedToShow"})
            t[name] = name;
        return t;
    }();
    return table;
}

void SendMetricaEvent(std::string_view name) {
    Report("appmetrica", name, nullptr);
    Report("facebook", name, nullptr);
    Report("firebase", name, nullptr);
    // An empty object is not null, so this log line ends in "{}" while the three above show the
    // name alone.
    Report("appsflyer", name, nlohmann::json::object());
}

void SendSingleEvent(std::string_view nameEvent, bool& enable) {
    if (enable) return;
    SendMetricaEvent(nameEvent);
    enable = true;
}

void SendSingleEvent(int key) {
    if (!DataGame::Use) return;
    auto found = DataGame::Use->buildingSingle.find(key);
    if (found == DataGame::Use->buildingSingle.end()) return;
    // The entry's own flag is passed by reference, so the mark that the event was sent stays in
    // the game state and later calls with this key do nothing.
    SendSingleEvent(found->second.nameEvent, found->second.enable);
}

void SendMultiEvent(std::string_view key) {
    const auto& table = multi_Other();
    auto found = table.find(std::string(key));
    if (found == table.end()) {
        ServiceWarning("analytics: \"" + std::string(key) + "\" is no repeatable event of the table");
        SendMetricaEvent(key);
        return;
    }
    SendMetricaEvent(found->second);
}

// The upper bounds are inclusive: region 3 with 700 gives
// "game_buyNewRegion_3_numGungsters201_700", with 701 it ends in "_numGungsters701_2000".
std::string BuyRegionEventName(int newRegion, std::uint64_t gungsterNum) {
    const char* bucket = gungsterNum <= 200    ? "_numGungsters0_200"
                         : gungsterNum <= 700  ? "_numGungsters201_700"
                         : gungsterNum <= 2000 ? "_numGungsters701_2000"
                                               : "_numGungsters2000Up";
    return "game_buyNewRegion_" + std::to_string(newRegion) + bucket;
}

void SendMetricaEvent_BuyRegion(int newRegion, std::uint64_t gungsterNum) {
    SendMetricaEvent(BuyRegionEventName(newRegion, gungsterNum));
}

void SendSocialAppEvent(std::string_view name, std::optional<double> value) {
    // A value of 0 is still reported as a number; only an absent one becomes null.
    Report("facebook", name, value ? nlohmann::json(*value) : nlohmann::json());
}

} // namespace DataMetrica
