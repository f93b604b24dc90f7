#pragma once

#include "platform/engine/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// What layer 0 of an animator is playing.
struct AnimatorState {
    int32_t hash = 0;         // clipHash of the clip's name; 0 with no clip
    float normalizedTime = 0; // 0 at the start, 1 at the end (and beyond for a looping clip)
    float length = 0;         // seconds
    bool loop = false;
};

// Plays data clips on its object and the object's children; one layer. These clips also stand
// in for the buildings' skeletal animations. The scene advances enabled animators of active
// objects once per frame (Scene::animate); a clip's pose is applied there, and right away by
// rewind and setToEnd so a hidden object shows the right pose when it reappears.
class ClipAnimator {
public:
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::string defaultClip; // played when the object is enabled; empty for none
    bool enabled = true;
    float speed = 1;

    // Starts the clip at a fraction of its length. False when there is no such clip.
    bool play(std::string_view name, float normalizedTime = 0);
    bool play(int32_t hash, float normalizedTime = 0);
    void stop() { playing_ = false; }
    // Back to the clip's start, or to its end, without changing whether it plays.
    void rewind(SceneObject& owner);
    void setToEnd(SceneObject& owner);

    bool isPlaying() const { return playing_; }
    AnimatorState currentState() const;
    const AnimationClip* clip(std::string_view name) const;

    void advance(SceneObject& owner, float dt);

private:
    void apply(SceneObject& owner) const;
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
};

} // namespace engine
