/*
 * Turns the network setting into a mode and answers from it: a fixed mode at once, Auto by asking
 * the browser or the machine's interfaces.
 */
#include "platform/engine/Reachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace engine {

std::optional<NetworkMode> parseNetworkMode(std::string_view text) {
    if (text == "auto") return NetworkMode::Auto;
    if (text == "online") return NetworkMode::Online;
    if (text == "offline") return NetworkMode::Offline;
    return std::nullopt;
}

bool networkReachable(NetworkMode mode) {
    if (mode != NetworkMode::Auto) return mode == NetworkMode::Online;
#ifdef __EMSCRIPTEN__
    // A page sees no network interfaces; the browser tells whether it has a network.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#else
    ifaddrs* list = nullptr;
    // A list that cannot be read counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // ifa_addr is null for an entry without an address; the walk stops at the first match.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
#endif
}

} // namespace engine
