#include "platform/present/FrameLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

namespace present {

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
    bool over = false;
};

Loop* running = nullptr;

void step(void*) {
    if (running->over || running->frame()) return;
    running->over = true;
    emscripten_cancel_main_loop();
    const int code = running->finish();
    if (code != 0) std::fprintf(stderr, "turf-tycoon: stopped with exit code %d\n", code);
}

EM_BOOL hidden(int, const EmscriptenVisibilityChangeEvent* change, void*) {
    // Registered after SDL's own listener, so the window's hidden event is already queued.
    if (change->hidden) step(nullptr);
    return EM_FALSE;
}

} // namespace

int RunFrames(std::function<bool()> frame, std::function<int()> finish) {
    running = new Loop{std::move(frame), std::move(finish)};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, hidden);
    // 0 frames a second: the browser's animation frame, at the display's own rate.
    emscripten_set_main_loop_arg(step, nullptr, 0, EM_FALSE);
    return 0;
}

} // namespace present
