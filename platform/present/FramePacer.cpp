#include "platform/present/FramePacer.h"

#include <bit>

namespace present {

namespace {

// Frames looked at: at the idle rate a third of a second.
constexpr uint32_t kWindow = 6;
constexpr uint32_t kWindowMask = (1u << kWindow) - 1;

} // namespace

void FramePacer::frame(bool changed) { history_ = ((history_ << 1) | (changed ? 1u : 0u)) & kWindowMask; }

uint32_t FramePacer::intervalMs(uint32_t now) const {
    if (sawInput_ && now - lastInput_ < kInputHoldMs) return kBusyMs;
    // More than half the frames changed: a smooth movement, which 20 frames a second would judder.
    return std::popcount(history_) * 2 > int(kWindow) ? kBusyMs : kIdleMs;
}

} // namespace present
