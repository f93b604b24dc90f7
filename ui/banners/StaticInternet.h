#pragma once

#include "platform/engine/Reachability.h"
#include "platform/session/SessionAccess.h"

// The connection test and the no-connection banner (which also tells of an address that could not open).
namespace StaticInternet {

// The value behind networkMode, one per session.
struct Record {
    engine::NetworkMode networkMode = engine::NetworkMode::Auto;
};
// How reachability is decided: the setting "network", handed over by the app at start.
inline constexpr SessionField<&Record::networkMode> networkMode{};

// True when the network is reachable (a mobile or local network), false without any.
bool ChecksInternetOn();

// Opens "monoBannerInternetError" (pooled): its buttons show at once, its close button (button
// 0) acts once the banner has grown. Closing waits 0.2 s, sets the global state to 211 (when it
// is not already) and shrinks the banner away. The caller sets 210 where play must stop.
void ErrorInternet();
// The same banner, saying that no store or browser could open a web address (the store page the
// rating asks for).
void ErrorOpening();

} // namespace StaticInternet
