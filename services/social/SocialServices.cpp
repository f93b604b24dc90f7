#include "services/social/SocialServices.h"

namespace SocialServices {

namespace {
SocialOutcome outcome = SocialOutcome::Player;
}

void SetOutcome(SocialOutcome value) { outcome = value; }
SocialOutcome Outcome() { return outcome; }

} // namespace SocialServices
