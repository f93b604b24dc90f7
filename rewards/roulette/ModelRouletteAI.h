#pragma once

#include "platform/ecs/Entity.h"

// The roulette panel ("Model Roulette"): button 0 closes it (bound by its menu button), button 1
// spins; small text 0 the countdown's caption, 1 the countdown, 2 the free spins; objects 0 the
// wheel (a hinged body whose six sector colliders carry the sector tags), 1 the arrow
// (MonoViewArrow), 2 to 7 the sector highlights, 8 the crystal-spin marker, 9 the free-spin
// marker.
//
// One behaviour, AI_Hit. Its trigger offers the spin (a free spin for a watched rewarded advert,
// else 10 crystals), then waits for the wheel to turn and to slow to 2°/s or less, stops it and
// fires AI_Hit; without a free spin or 10 crystals the button stays off and the check repeats
// every frame. AI_Hit lights the sector under the arrow and pays its prize; an arrow tag that
// names no sector pays nothing.
namespace AI {

void ModelRouletteAI(ecs::Entity entity);

} // namespace AI
