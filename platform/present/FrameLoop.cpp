/*
 * Blocks until `frame` answers false; any waiting between frames is left to `frame`.
 */
#include "platform/present/FrameLoop.h"

namespace present {

int RunFrames(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

} // namespace present
