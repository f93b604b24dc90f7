#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Analytics events. Until the analytics services are wired in, each event is one line on the
// engine's log ("event: NAME", "event: NAME = VALUE"), as the other events of the game are.
namespace DataMetrica {

// A plain event by name ("multi_dailyReward", "multi_roulette").
void SendMetricaEvent(std::string_view name);

// "game_buyNewRegion_" + the new region + the bucket of the gangster count: "_numGungsters0_200"
// (up to 200), "_numGungsters201_700", "_numGungsters701_2000", "_numGungsters2000Up" (above).
std::string BuyRegionEventName(int newRegion, std::uint64_t gungsterNum);
void SendMetricaEvent_BuyRegion(int newRegion, std::uint64_t gungsterNum);

// An app event of the social network with a value ("fb_mobile_level_achieved", the new region).
void SendSocialAppEvent(std::string_view name, double value);

} // namespace DataMetrica
