#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's hash of a clip name (FNV-1a, 32 bits), by which clips can be played.
int32_t clipHash(std::string_view name);

// One animated property of one object of the animator's hierarchy, as keyframes over time.
// Numbers are interpolated linearly between keys and held before the first and after the last;
// sprites switch at each key.
struct ClipTrack {
    enum class Property : uint8_t { Position, Scale, Rotation, Color, Alpha, Sprite };
    struct Key {
        float time = 0;
        std::array<float, 4> value{}; // x, y for position and scale; [0] for rotation and alpha; r, g, b, a
        std::string sprite;
    };
    std::string path; // child path from the animator's object; empty for the object itself
    Property property = Property::Position;
    std::vector<Key> keys; // by time

    std::array<float, 4> sample(float time) const;
    const std::string& spriteAt(float time) const;
};

struct AnimationClip {
    std::string name;
    int32_t hash = 0;
    float length = 1; // seconds
    bool loop = false;
    // Poses a second; 0 samples every frame. A low rate keeps a looping decoration from
    // changing the screen, and so redrawing it, every frame.
    float fps = 0;
    std::vector<ClipTrack> tracks;
};

} // namespace engine
