#pragma once

#include "platform/engine/Script.h"

// Per-object settings of a sprite animation placed in a scene ("AnimatorMono"): the speed
// multiplier of its frame time ("animSpeedMulti", above 0) and its start frame
// ("frameStartAnim"; -1 for a random one), so neighbouring puffs do not move in step.
class AnimatorMono : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;

    float animSpeedMulti = 1;
    int frameStartAnim = 0;
};
