/*
 * Keeps the chosen outcome in the current session, with Player as its initial value; setter and
 * getter share that one slot.
 */
#include "services/social/SocialServices.h"

#include "platform/session/Session.h"

namespace SocialServices {

namespace {
struct Chosen {
    SocialOutcome outcome = SocialOutcome::Player;
};
SocialOutcome& Current() { return Session::Current().Get<Chosen>().outcome; }
} // namespace

void SetOutcome(SocialOutcome value) { Current() = value; }
SocialOutcome Outcome() { return Current(); }

} // namespace SocialServices
