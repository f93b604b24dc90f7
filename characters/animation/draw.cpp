/*
 * Starts, resets and shows sprite sequences by writing the entity's animator, which
 * ProcessorAnimator then steps. A newly started sequence shows its start frame at once and is
 * marked as an override, so AnimatorGuidePawn leaves it alone until its plays run out or
 * animationReset is called. Sprites go to scene objects looked up by id on each call.
 */
#include "characters/animation/draw.h"

#include "characters/animation/ComponentAnimator.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/collectAnim.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "platform/engine/Scene.h"
#include "platform/session/Session.h"

#include <random>

namespace {

// The random start frame comes from a source of its own, so it never shifts the shared game
// generator's sequence of draws; each session's starts from the same seed.
struct StartFrames {
    std::minstd_rand source;
};

std::minstd_rand& RandomSource() { return Session::Current().Get<StartFrames>().source; }

engine::SceneObject* Find(engine::ObjectId id) { return (Level::scene && id != 0) ? Level::scene->find(id) : nullptr; }

} // namespace

float draw::animation(ecs::Entity entity, int animation_id, int animPlayCount, float animSpeedMulti, int frame) {
    ComponentAnimator* animator = GameWorld().get<ComponentAnimator>(entity);
    if (!animator) return 0;
    animator->animPlayCount = animPlayCount;
    if (animation_id == animator->animNext) return animator->totalTimeThisOneAnim;

    static const sequences kNone;
    const sequence& s = (animator->map ? *animator->map : kNone).Get(animation_id);
    const int frames = int(s.sprites.size());
    // The distribution does not allow a range of 0 to -1, so an empty sequence starts at frame 0.
    if (frame == -1) frame = frames > 0 ? std::uniform_int_distribution<int>(0, frames - 1)(RandomSource()) : 0;
    animator->frame = frame;
    if (const ComponentRenderer* renderer = GameWorld().get<ComponentRenderer>(entity)) ShowFrame(*renderer, s, frame);
    animator->animNext = animation_id;
    animator->overriding = true;
    // In double: a play count that loops forever would lose the frame term in float.
    const double step = double(collectAnim::time_between_frames) * animSpeedMulti;
    // Two plays of 5 frames from frame 2 at multiplier 1 take 2 × 5 × 0.3 − 2 × 0.3 = 2.4 s; a
    // multiplier of 2 doubles that.
    animator->totalTimeThisOneAnim = float(double(animPlayCount) * frames * step - double(frame) * step);
    animator->anim_speedMulti = animSpeedMulti;
    return animator->totalTimeThisOneAnim;
}

void draw::animationReset(ecs::Entity entity) {
    ComponentAnimator* animator = GameWorld().get<ComponentAnimator>(entity);
    if (!animator || !animator->overriding) return;
    // The key stays as it is: with overriding off, AnimatorGuidePawn sets it to 1 on the next
    // step.
    animator->overriding = false;
    animator->frame = 0;
    animator->animPlayCount = 1;
}

void draw::ShowFrame(const ComponentRenderer& renderer, const sequence& s, int frame) {
    // Also stops an empty sequence, where even frame 0 is outside.
    if (frame < 0 || frame >= int(s.sprites.size())) return;
    const std::string& sprite = s.sprites[size_t(frame)];
    if (engine::SceneObject* o = Find(renderer.sourceSr); o && o->sprite) o->sprite->sprite = sprite;
    if (engine::SceneObject* o = Find(renderer.sourceImage); o && o->image) o->image->sprite = sprite;
}
