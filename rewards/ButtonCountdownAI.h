#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

#include <functional>

// The behaviour set the reward buttons share: one behaviour, AI_WorkDefault, fired as soon as
// `running` holds and carried out by `work` (a routine that counts a timer down frame by frame);
// interrupting it stops it.
namespace ButtonCountdownAI {

void Attach(ecs::Entity entity, std::function<bool()> running, std::function<ecs::Routine()> work);

} // namespace ButtonCountdownAI
