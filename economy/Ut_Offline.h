#pragma once
#include "economy/DataSave.h"
#include "economy/DeviceClock.h"

namespace Ut {

// The most seconds of absence paid out (10 hours).
inline constexpr float constSecondsMax = 36000;

// Seconds from the record's dateTime to `now`; negative when the clock was set back, 0 when the
// record has no time or one so far off that the difference does not fit.
double GetOfflineSeconds(const DataSave& dataSave, DeviceTime now);

// The paid part of an absence: clamped to [0, constSecondsMax] in single precision.
double GetLimitOfflineSeconds(const DataSave& dataSave, double offlineSeconds);

} // namespace Ut
