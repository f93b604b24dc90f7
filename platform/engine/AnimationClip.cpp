#include "platform/engine/AnimationClip.h"

namespace engine {

// Hashes clip names and evaluates keyframe tracks at a given time. Both lookups rely on keys being
// sorted by time.
int32_t clipHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

std::array<float, 4> ClipTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // The earlier checks leave a.time <= time < b.time, so the divisor is above zero even
            // when other keys share a time. Keys 10 at 1 s and 20 at 3 s give t = 0.25 and 12.5 at
            // 1.5 s.
            const float t = (time - a.time) / (b.time - a.time);
            std::array<float, 4> out{};
            for (size_t k = 0; k < 4; ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
            return out;
        }
    }
    return keys.back().value;
}

const std::string& ClipTrack::spriteAt(float time) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const std::string* shown = keys.empty() ? &none : &keys.front().sprite;
    for (const Key& key : keys)
        if (key.time <= time) shown = &key.sprite;
    return *shown;
}

} // namespace engine
