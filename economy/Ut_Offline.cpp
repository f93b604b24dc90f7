#include "economy/Ut_Offline.h"

#include <algorithm>
#include <cstdint>

namespace Ut {

namespace {

// (later - earlier) in seconds, or nothing when the difference does not fit (a damaged stamp near
// either end of the 64-bit range).
std::optional<double> SecondsBetween(std::int64_t earlierMs, std::int64_t laterMs) {
    std::int64_t milliseconds = 0;
    if (__builtin_sub_overflow(laterMs, earlierMs, &milliseconds)) return std::nullopt;
    return static_cast<double>(milliseconds) / 1000.0;
}

} // namespace

double GetOfflineSeconds(const DataSave& dataSave, DeviceTime now, const std::optional<BootStamp>& boot) {
    const auto& saved = dataSave.bootStamp;
    if (boot && saved && !boot->bootId.empty() && saved->bootId == boot->bootId &&
        saved->milliseconds <= boot->milliseconds)
        return SecondsBetween(saved->milliseconds, boot->milliseconds).value_or(0);
    if (!dataSave.dateTime) return 0;
    return std::max(
        SecondsBetween(dataSave.dateTime->time_since_epoch().count(), now.time_since_epoch().count()).value_or(0),
        0.0);
}

bool StampAhead(const DataSave& dataSave, DeviceTime now) { return dataSave.dateTime && *dataSave.dateTime > now; }

double GetLimitOfflineSeconds(const DataSave&, double offlineSeconds) {
    return std::clamp(static_cast<float>(offlineSeconds), 0.0f, constSecondsMax);
}

} // namespace Ut
