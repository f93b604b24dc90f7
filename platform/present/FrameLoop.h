#pragma once

#include <functional>

namespace present {

// Calls `frame` once a shown frame until it answers false, then `finish`, whose answer is the
// program's exit code. The desktop loops here and returns that code (FrameLoop.cpp). The browser
// (BrowserFrameLoop.cpp) calls `frame` at each of the page's animation frames, which stop while
// the tab is hidden, so it also runs one frame at once when the page is put away (the window's
// pause and its save happen before the tab sleeps); there main returns 0 at once and the page
// keeps both functions, and what they hold, for as long as it is open.
int RunFrames(std::function<bool()> frame, std::function<int()> finish);

} // namespace present
