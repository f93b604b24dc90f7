#include "economy/Ut_Offline.h"

#include <algorithm>
#include <cstdint>

namespace Ut {

double GetOfflineSeconds(const DataSave& dataSave, DeviceTime now) {
    if (!dataSave.dateTime) return 0;
    std::int64_t milliseconds = 0;
    // A damaged time near either end of the 64-bit range would overflow the difference.
    if (__builtin_sub_overflow(now.time_since_epoch().count(), dataSave.dateTime->time_since_epoch().count(),
                               &milliseconds))
        return 0;
    return static_cast<double>(milliseconds) / 1000.0;
}

double GetLimitOfflineSeconds(const DataSave&, double offlineSeconds) {
    return std::clamp(static_cast<float>(offlineSeconds), 0.0f, constSecondsMax);
}

} // namespace Ut
