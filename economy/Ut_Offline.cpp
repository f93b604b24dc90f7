#include "economy/Ut_Offline.h"

#include <algorithm>

namespace Ut {

double GetOfflineSeconds(const DataSave& dataSave, DeviceTime now) {
  if (!dataSave.dateTime) return 0;
  return std::chrono::duration<double>(now - *dataSave.dateTime).count();
}

double GetLimitOfflineSeconds(const DataSave&, double offlineSeconds) {
  return std::clamp(static_cast<float>(offlineSeconds), 0.0f, constSecondsMax);
}

}  // namespace Ut
