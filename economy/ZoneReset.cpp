/*
 * Gives a zone the same starting values as ZoneEconomy::Reset; the two stay alike only if both are
 * changed together.
 */
#include "economy/ZoneReset.h"

#include "economy/DataConstants.h"

void ZoneReset(ParamsZoneBuilding& zone, int indexZone, int indexRegion) {
  zone.onBildingZone = false;
  zone.curProgressBar = 0;
  zone.pricesUpgrade = DataConstants::GetParamsZone(indexZone, indexRegion).pricesUpgrade;
  zone.levelZone = 1;
  zone.curSegmentNumer = 1;
  zone.OnNumFriends(0);
  zone.onAutoHarvest = false;
  zone.multiZoneCountMoneyToOneTimeX = 1;
  zone.multiZoneSpeedX = 1;
}
