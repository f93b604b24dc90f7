#include "services/ads/AdsServices.h"

namespace AdsServices {

namespace {
AdViewerOutcome outcome = AdViewerOutcome::Player;
}

void SetOutcome(AdViewerOutcome value) { outcome = value; }
AdViewerOutcome Outcome() { return outcome; }

} // namespace AdsServices
