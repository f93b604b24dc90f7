#pragma once

#include "platform/ecs/Entity.h"

// The helicopter set's behaviour set (one set per level), lowest priority first:
//   AI_Wander       the life of the current helicopter: 10 s with the set's rigid body simulated
//                   (it keeps the helicopter in the city), then 15 s without, then the helicopter
//                   is released
//   AI_WorkDefault  a new helicopter in the inner 80 % of the view, in state 203 only; asked for
//                   with a one-in-five chance every 10 s once none is about (during the tutorial
//                   only once more than two zones harvest by themselves)
// At most one helicopter lives at a time; ComponentEnts::oneEnt holds it.
namespace AI {

inline constexpr const char* kHelicopterId = "Model Helicopter";

void ModelHelicopterSetAI(ecs::Entity entity);

} // namespace AI
