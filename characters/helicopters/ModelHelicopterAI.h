#pragma once

#include "platform/ecs/Entity.h"

// A helicopter's behaviour set, lowest priority first:
//   AI_Wander          the flight: one push of force 80 to 200 in a random direction, kept until
//                      the behaviour is stopped (the body then stops, and the next flight draws
//                      a new direction)
//   AI_OnTriggerEnter  the offer on "Model BannerUniversal" (a tap fires it, in state 203 only):
//                      a watched advert pays 900 s of the city's production at once
// It vanishes whenever a window, panel, audit or hand-over begins.
namespace AI {

// 900 s: a quarter of an hour of production.
inline constexpr float kHelicopterTimeUp = 900;

void ModelHelicopterAI(ecs::Entity entity);

} // namespace AI
