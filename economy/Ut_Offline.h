#pragma once
#include <optional>

#include "economy/DataSave.h"
#include "economy/DeviceClock.h"

namespace Ut {

// The most seconds of absence paid out (10 hours).
inline constexpr float constSecondsMax = 36000;

// Seconds since the record was written. On the same start of the device (the record's boot id is
// `boot`'s) the boot-time clock's difference, whatever the wall clock did meanwhile; otherwise the
// wall clock's difference from the record's dateTime, never negative. 0 when the record has no time
// or one so far off that the difference does not fit.
double GetOfflineSeconds(const DataSave& dataSave, DeviceTime now, const std::optional<BootStamp>& boot);

// Whether the record's dateTime lies ahead of `now` (a clock that was set forward, or a damaged
// stamp): such a stamp is taken as now.
bool StampAhead(const DataSave& dataSave, DeviceTime now);

// The paid part of an absence: clamped to [0, constSecondsMax] in single precision.
double GetLimitOfflineSeconds(const DataSave& dataSave, double offlineSeconds);

} // namespace Ut
