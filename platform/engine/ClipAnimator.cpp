/*
 * Plays one clip at a time on an object and its children. play() picks the clip and start time,
 * advance() moves the time on, and apply() writes the sampled values into the objects. play()
 * itself changes no object; the pose appears at the next apply().
 */
#include "platform/engine/ClipAnimator.h"

#include "platform/engine/SceneObject.h"

#include <cmath>

namespace engine {

const AnimationClip* ClipAnimator::clip(std::string_view name) const {
    for (const auto& c : clips)
        if (c->name == name) return c.get();
    return nullptr;
}

bool ClipAnimator::play(std::string_view name, float normalizedTime) { return play(clipHash(name), normalizedTime); }

// An unknown hash returns false and leaves the current clip running.
bool ClipAnimator::play(int32_t hash, float normalizedTime) {
    for (const auto& c : clips) {
        if (c->hash != hash) continue;
        current_ = c.get();
        // A fraction of the clip's length: 0.5 starts a 2 s clip at 1 s.
        time_ = normalizedTime * c->length;
        playing_ = true;
        return true;
    }
    return false;
}

void ClipAnimator::rewind(SceneObject& owner) {
    time_ = 0;
    apply(owner);
}

void ClipAnimator::setToEnd(SceneObject& owner) {
    if (!current_) return;
    time_ = current_->length;
    apply(owner);
}

AnimatorState ClipAnimator::currentState() const {
    if (!current_) return {};
    // A looping clip's time is not wrapped here, so the ratio can pass 1: 3 s into a 2 s loop
    // gives 1.5. A clip without length reports 1.
    return {current_->hash, current_->length > 0 ? time_ / current_->length : 1, current_->length, current_->loop};
}

void ClipAnimator::advance(SceneObject& owner, float dt) {
    if (!enabled || !playing_ || !current_) return;
    time_ += dt * speed;
    if (time_ >= current_->length && !current_->loop) {
        // Clamped before the last apply(), so a finished clip rests exactly on its end pose.
        time_ = current_->length;
        playing_ = false;
    }
    apply(owner);
}

void ClipAnimator::apply(SceneObject& owner) const {
    if (!current_) return;
    float t = time_;
    if (current_->loop && current_->length > 0) t = std::fmod(time_, current_->length);
    // Rounds down to the pose rate: 0.37 s at 10 poses a second shows 0.3 s. The end time is
    // exempt, or a 0.25 s clip would stop on its 0.2 s pose.
    if (current_->fps > 0 && t < current_->length) t = std::floor(t * current_->fps) / current_->fps;
    for (const ClipTrack& track : current_->tracks) {
        SceneObject* target = track.path.empty() ? &owner : owner.find(track.path);
        if (!target) continue; // a clip may animate optional parts
        const auto v = track.sample(t);
        switch (track.property) {
        case ClipTrack::Property::Position: target->localPosition = {v[0], v[1]}; break;
        case ClipTrack::Property::Scale: target->localScale = {v[0], v[1]}; break;
        case ClipTrack::Property::Rotation: target->localRotation = v[0]; break;
        case ClipTrack::Property::Color: target->setColor({v[0], v[1], v[2], v[3]}); break;
        case ClipTrack::Property::Alpha: target->setAlpha(v[0]); break;
        case ClipTrack::Property::Sprite: target->setSprite(track.spriteAt(t)); break;
        }
    }
}

} // namespace engine
