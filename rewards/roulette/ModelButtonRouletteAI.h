#pragma once

#include "platform/ecs/Entity.h"

// The roulette's main-screen button. One behaviour:
//   AI_WorkDefault  fired as soon as the regeneration queue holds an entry: counts the first
//                   entry down frame by frame (shown by an open panel); an entry that runs out
//                   gives its free spin back and the next one starts; ends with the queue empty
namespace AI {

void ModelButtonRouletteAI(ecs::Entity entity);

} // namespace AI
