#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How the game decides whether the network is reachable: by the machine's interfaces, or
// fixed by the setting "network" ("auto", "online", "offline").
enum class NetworkMode { Auto, Online, Offline };

std::optional<NetworkMode> parseNetworkMode(std::string_view text);

// True when some interface other than loopback is up and has an address (Auto), or as fixed.
bool networkReachable(NetworkMode mode);

} // namespace engine
