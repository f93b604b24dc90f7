#pragma once

#include "platform/ecs/Entity.h"

// Fills DataStatistics::Use as the level is played, by watching the game's own state (money,
// zones, levels, gangsters, region, daily rewards, free spins), so no subsystem has to report to
// it; time played counts in whole seconds of play. Saves the record every few seconds of play.
// Lives as long as `owner` (an entity of the level).
namespace StatisticsTracker {

void Track(ecs::Entity owner);

} // namespace StatisticsTracker
