#include "services/analytics/DataMetrica.h"

#include "services/ServiceLog.h"

#include <sstream>

namespace DataMetrica {

std::string BuyRegionEventName(int newRegion, std::uint64_t gungsterNum) {
    const char* bucket = gungsterNum <= 200    ? "_numGungsters0_200"
                         : gungsterNum <= 700  ? "_numGungsters201_700"
                         : gungsterNum <= 2000 ? "_numGungsters701_2000"
                                               : "_numGungsters2000Up";
    return "game_buyNewRegion_" + std::to_string(newRegion) + bucket;
}

void SendMetricaEvent(std::string_view name) { ServiceLog("event: " + std::string(name)); }

void SendMetricaEvent_BuyRegion(int newRegion, std::uint64_t gungsterNum) {
    ServiceLog("event: " + BuyRegionEventName(newRegion, gungsterNum));
}

void SendSocialAppEvent(std::string_view name, double value) {
    std::ostringstream line;
    line << "event: " << name << " = " << value;
    ServiceLog(line.str());
}

} // namespace DataMetrica
