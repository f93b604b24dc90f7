#pragma once

#include "platform/ecs/Entity.h"

struct ComponentAnimator;

// A per-frame hook of the sprite animator, run before the frame clock advances.
class AnimatorGuide {
public:
    virtual ~AnimatorGuide() = default;
    virtual void handle(ecs::Entity entity, ComponentAnimator& animator, float delta) = 0;

    // The guide that does nothing (AnimatorGuideDefault).
    static AnimatorGuide& Default();
};

class AnimatorGuideDefault final : public AnimatorGuide {
public:
    void handle(ecs::Entity, ComponentAnimator&, float) override {}
};

// Falls back to sequence 1 whenever no explicitly started sequence plays.
class AnimatorGuidePawn final : public AnimatorGuide {
public:
    void handle(ecs::Entity entity, ComponentAnimator& animator, float delta) override;
    static AnimatorGuidePawn& shared();
};
