#pragma once

namespace present {

// Whether this build may start threads: the browser build runs on the page's one thread, where
// work meant for a helper thread runs in line.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

} // namespace present
