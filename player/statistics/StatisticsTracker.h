#pragma once

#include "platform/ecs/Entity.h"

// Fills DataStatistics::Use as the level is played, by watching the game's own state (money,
// zones, levels, gangsters, region, daily rewards) and the deeds the subsystems count
// (DataDeeds); time played and the best income a second are taken once a second of play. Saves
// the record every few seconds of play.
// Lives as long as `owner` (an entity of the level).
namespace StatisticsTracker {

void Track(ecs::Entity owner);

} // namespace StatisticsTracker
