#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Analytics events. To send an event is to report its name, without parameters, to the four
// outside services in this order: the first analytics service ("appmetrica"), the social network
// as an app event ("facebook"), the second analytics service ("firebase") and the attribution
// service ("appsflyer", with an empty value map). Each service is simulated by a line of the
// analytics journal (AnalyticsJournal) and a debug line of the log.
namespace DataMetrica {

// The repeatable events by key; every key maps to itself.
const std::map<std::string, std::string>& multi_Other();

// The four services, each told `name`.
void SendMetricaEvent(std::string_view name);
// A one-time event: nothing when `enable` is set already; otherwise sent, and `enable` set.
void SendSingleEvent(std::string_view nameEvent, bool& enable);
// Entry `key` of the game state's one-time table (1-9 a zone bought, 10 the tutorial ended,
// 11 the social sign-in); nothing without a game state or such an entry.
void SendSingleEvent(int key);
// The repeatable event registered under `key` ("multi_boss", "ADS_Closed"), every time. A key
// the table lacks is still sent, with a warning, so a new event shows up rather than vanishes.
void SendMultiEvent(std::string_view key);

// "game_buyNewRegion_" + the new region + the bucket of the gangster count: "_numGungsters0_200"
// (up to 200), "_numGungsters201_700", "_numGungsters701_2000", "_numGungsters2000Up" (above).
std::string BuyRegionEventName(int newRegion, std::uint64_t gungsterNum);
void SendMetricaEvent_BuyRegion(int newRegion, std::uint64_t gungsterNum);

// An app event of the social network alone ("fb_mobile_content_view"; "fb_mobile_level_achieved"
// with the new region, "fb_mobile_rate" with the stars).
void SendSocialAppEvent(std::string_view name, std::optional<double> value = std::nullopt);

} // namespace DataMetrica
