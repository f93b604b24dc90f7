#pragma once

#include "platform/session/SessionAccess.h"

namespace engine {
class Settings;
} // namespace engine

// How the simulated social network answers a sign-in or a share. Player: our own dialog asks the
// player (accept or cancel). The others fix the answer for tests and scripted runs: signed in
// (and a share that succeeds), cancelled, an error, or signed in with shares answered by a post
// identifier.
enum class SocialOutcome { Player, SignedIn, Cancelled, Error, PostId };

// What the app hands the social network before the level starts.
namespace SocialServices {

// From --social; Player when not given.
void SetOutcome(SocialOutcome outcome);
SocialOutcome Outcome();

// The app's identifier ("social.facebook.appId") and the store page the share links to
// ("addresses.storePage"); without them both are empty.
inline constexpr SessionOwned<engine::Settings> settings{};

} // namespace SocialServices
