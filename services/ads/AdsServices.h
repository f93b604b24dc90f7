#pragma once

#include "platform/session/SessionAccess.h"

namespace engine {
class AppLife;
class Settings;
} // namespace engine

// How the simulated advert networks end their adverts. Player: the viewer decides (watches the
// countdown out or closes early). The others fix the ending for tests and scripted runs:
// every advert is watched to the end, every advert is closed early, or no advert ever loads.
enum class AdViewerOutcome { Player, Watched, Closed, Unavailable };

// What the app hands the advert providers before the level starts.
namespace AdsServices {

// From --ads; Player when not given.
void SetOutcome(AdViewerOutcome outcome);
AdViewerOutcome Outcome();

// The networks' keys ("ads.ironSource.appKey", "ads.myTarget.slotId"); without them the
// providers run with empty keys, which the simulations accept.
inline constexpr SessionOwned<engine::Settings> settings{};
// Pause and resume are forwarded to the networks; without it nothing is forwarded.
inline constexpr SessionOwned<engine::AppLife> appLife{};

} // namespace AdsServices
