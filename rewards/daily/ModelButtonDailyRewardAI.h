#pragma once

#include "platform/ecs/Entity.h"

// The daily reward's main-screen button. One behaviour:
//   AI_WorkDefault  fired as soon as a wait runs: counts the wait down frame by frame; when it
//                   is over while the panel is open, the panel goes and play resumes (211), so
//                   the player reopens it with the claim due
namespace AI {

void ModelButtonDailyRewardAI(ecs::Entity entity);

} // namespace AI
