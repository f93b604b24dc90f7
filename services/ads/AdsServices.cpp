/*
 * Keeps the chosen outcome in the current session's own storage, where it starts as Player until
 * SetOutcome changes it.
 */
#include "services/ads/AdsServices.h"

#include "platform/session/Session.h"

namespace AdsServices {

namespace {
struct Chosen {
    AdViewerOutcome outcome = AdViewerOutcome::Player;
};
AdViewerOutcome& Current() { return Session::Current().Get<Chosen>().outcome; }
} // namespace

void SetOutcome(AdViewerOutcome value) { Current() = value; }
AdViewerOutcome Outcome() { return Current(); }

} // namespace AdsServices
