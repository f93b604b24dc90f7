#pragma once

#include "platform/ecs/Entity.h"

// The tutorial's behaviour set, lowest priority first:
//   AI_TrainingOn  while the tutorial is not finished: runs the lesson whose index is the count
//                  of completed lessons, then ends, and the trigger starts the next one
//   AI_Action      after the tutorial, once: the boss reminder when money first reaches 10^15
// Its start routine skips the tutorial for a player with gangsters and hides the main-screen
// objects that later lessons reveal.
namespace AI {

inline constexpr double kSecToCursor = 5.1; // reading time before a cursor shows

void ModelChiefTrainingAI(ecs::Entity entity);

} // namespace AI
