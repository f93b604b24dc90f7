/*
 * Advances an animated entity by at most one frame per step. The guide may change the current
 * sequence first, then the entity's clock decides whether a frame is due, and draw::ShowFrame
 * shows it. Frame, play count and current key stay in the animator between steps, and
 * draw::animation writes the same fields to start a sequence.
 */
#include "characters/animation/ProcessorAnimator.h"

#include "characters/animation/ComponentAnimator.h"
#include "characters/animation/ComponentRenderer.h"
#include "characters/animation/collectAnim.h"
#include "characters/animation/draw.h"
#include "core/GameWorld.h"
#include "core/ProcessorTable.h"
#include "platform/ecs/World.h"

ProcessorAnimator::ProcessorAnimator(ecs::World& world)
    : world_(world), group_(world.group<ComponentAnimator, ComponentRenderer>()) {}

void ProcessorAnimator::step(float dt) {
    static const sequences kNone;
    for (ecs::Entity e : group_) {
        ComponentAnimator* animator = world_.get<ComponentAnimator>(e);
        const ComponentRenderer* renderer = world_.get<ComponentRenderer>(e);
        if (!animator || !renderer) continue; // released during this frame
        animator->guide->handle(e, *animator, dt);

        const float frameTime = animator->anim_speedMulti * collectAnim::time_between_frames;
        animator->curTimeBetweenFrames += dt;
        if (animator->curTimeBetweenFrames < frameTime) continue;
        // One frame time is taken off instead of zeroing the clock: at 0.3 s a step of 0.7 s shows
        // one frame and leaves 0.4 s, so the next step shows another.
        animator->curTimeBetweenFrames -= frameTime;
        if (animator->pause) continue;

        const sequences& map = animator->map ? *animator->map : kNone;
        const sequence* s = &map.Get(animator->animNext);
        // At or past the end (a sequence swapped for a shorter one counts as played out).
        if (animator->frame >= int(s->sprites.size())) {
            // A count of 2 drops to 1 after the first pass and replays, then drops to 0 and ends.
            if (--animator->animPlayCount <= 0) {
                if (s->animation_next != 0)
                    animator->animNext = s->animation_next;
                else
                    animator->overriding = false;
            }
            animator->frame = 0;
            s = &map.Get(animator->animNext);
        }
        draw::ShowFrame(*renderer, *s, animator->frame);
        ++animator->frame;
    }
}

void RegisterAnimatorProcessor() {
    ProcessorTable::Provide(ProcessorRow::ProcessorAnimator,
                            [] { return std::make_unique<ProcessorAnimator>(GameWorld()); });
}
