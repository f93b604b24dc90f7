/*
 * Holds the two stateless shared guides, and the rule that turns an animator with no started
 * sequence to sequence 1.
 */
#include "characters/animation/AnimatorGuide.h"

#include "characters/animation/ComponentAnimator.h"

AnimatorGuide& AnimatorGuide::Default() {
    static AnimatorGuideDefault guide;
    return guide;
}

void AnimatorGuidePawn::handle(ecs::Entity, ComponentAnimator& animator, float) {
    if (!animator.overriding) animator.animNext = 1;
}

AnimatorGuidePawn& AnimatorGuidePawn::shared() {
    static AnimatorGuidePawn guide;
    return guide;
}
