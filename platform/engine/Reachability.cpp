/*
 * Turns the network setting's text into a mode and answers whether the network is reachable, from
 * that mode or from the machine's interfaces.
 */
#include "platform/engine/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

std::optional<NetworkMode> parseNetworkMode(std::string_view text) {
    if (text == "auto") return NetworkMode::Auto;
    if (text == "online") return NetworkMode::Online;
    if (text == "offline") return NetworkMode::Offline;
    return std::nullopt;
}

bool networkReachable(NetworkMode mode) {
    if (mode != NetworkMode::Auto) return mode == NetworkMode::Online;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // An interface without an address has a null ifa_addr and does not count; loopback is up even
    // when offline.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

} // namespace engine
