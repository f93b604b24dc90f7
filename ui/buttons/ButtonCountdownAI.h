#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

#include <functional>

// The behaviour set of the main-screen buttons with a timer (the rewards, the friends): one
// behaviour, AI_WorkDefault, fired as soon as `running` holds and carried out by `work` (a
// routine that counts a timer down frame by frame); interrupting it stops it. `start` (may be
// empty) runs once, in the starter, before the behaviours do.
namespace ButtonCountdownAI {

void Attach(ecs::Entity entity, std::function<bool()> running, std::function<ecs::Routine()> work,
            std::function<void()> start = {});

} // namespace ButtonCountdownAI
